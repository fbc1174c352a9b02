/*
 * Builds captioned icon buttons on the gameplay view and stores them in the screen's fields,
 * through which the game code reaches them.
 */
#include "scenes/screens/tabs/gameplay_buttons.h"

#include "scenes/hud/hud_layout.h"
#include "scenes/hud/red_dot_marks.h"

namespace scenes::screens {

using engine::Object;
using namespace kit;

// The caption hangs from the middle of the button's bottom edge, raised by 8 so that it slightly
// overlaps the button. As a child of the button it moves and hides with it.
KitButton& FieldButton(Object& parent, std::string name, std::string_view icon, std::string_view caption,
                       const Placement& at, ButtonColor color) {
  KitButton& button = IconButton(parent, std::move(name), icon, at, color);
  Label(button.Owner(), "caption", caption, Placement::At({0.5f, 0}, {0.5f, 1}, {0, 8}).Size({180, 40}), 30);
  return button;
}

void PlacePassAndOfferButtons(Object& view, Games::GamePlayScreen& screen) {
  // Under the field's top edge, clear of the mastery button above the pass and of the power banner.
  KitButton& pass = FieldButton(view, "battlepassButton", "glyph_pass", "Pass",
                                TopLeft({24, hud::kTopBarHeight + 206}), ButtonColor::Neutral);
  // The dot is tied to the claimable pass reward alone.
  hud::AddRedDot(pass.Owner(), {Games::HandleNotifyType::CanClaimAnyBattlePassReward});
  screen.battlepassButton = &pass;
  KitButton& offer = FieldButton(view, "weaponOfferButton", "glyph_offer", "Offer",
                                 TopRight({24, hud::kTopBarHeight + 36}), ButtonColor::Gold);
  screen.weaponOfferButton = &offer;
}

}  // namespace scenes::screens
