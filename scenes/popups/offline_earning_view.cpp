/*
 * Builds the popup that greets a returning player with the time away, the loot found, the hourly
 * rates and two claim buttons. The texts start empty and are handed to Games::OfflineEarningPopup
 * through its fields, together with the sprites for the loot lines. The upper half is placed from
 * the panel's top and the rates and buttons from its foot, so a change of panel height moves the
 * two groups apart or together.
 */
#include "game/screens/offline/offline_earning_popup.h"
#include "platform/render/sprites.h"
#include "scenes/forge/forge_templates.h"
#include "scenes/kit/kit.h"
#include "scenes/popups/popup_templates.h"

namespace scenes::popups {

using engine::Object;
using engine::render::Sprites;
using kit::Placement;

namespace {

// Makes an empty label that may wrap, for sentences whose length is known only once the popup
// fills them.
engine::Text& Paragraph(Object& parent, std::string name, const Placement& at, float size) {
  engine::Text& text = kit::Label(parent, std::move(name), "", at, size);
  text.SetWrap(true);
  return text;
}

// An hourly rate: the resource's icon over its pill.
engine::Text& Rate(Object& parent, std::string name, std::string_view icon, float x) {
  // The holder's name is built before the pill takes the name by move; swapping the two would
  // leave the holder with a name made from a moved-from string.
  Object& holder = Object::CreateUI(name + "Holder", &parent);
  Placement::At({0.5f, 0}, {0.5f, 0}, {x, 250}).Size({330, 84}).Apply(*holder.Rect(), {0, 0});
  return kit::Pill(holder, std::move(name), icon, "", kit::Fill());
}

}  // namespace

// No close corner: the popup closes only through its two claim buttons.
void BuildOfflineEarningPopup(Object& root) {
  root.SetName("OfflineEarningPopup");
  auto& popup = root.Add<Games::OfflineEarningPopup>();
  popup.color = kit::palette::Gold;
  Object& panel = forge::PanelWithoutClose(root, "Welcome back!", {960, 1300});

  popup.durationText = &Paragraph(panel, "durationText", kit::TopBand(130, 150, 56), 40);
  Object& chest = kit::Inset(panel, "chest", kit::Top(300).Size({300, 240}));
  kit::Icon(chest, "chestIcon", "glyph_chest_open", kit::Fill(24));
  Object& found = kit::Inset(panel, "found", kit::TopBand(300, 570, 40));
  popup.summaryText = &Paragraph(found, "summaryText", kit::TopBand(170, 18, 24), 40);
  popup.summaryText->SetSprites({Sprites::Get("brick")});
  popup.experienceText = &kit::Label(found, "experienceText", "", kit::BottomBand(80, 24, 24), 40);
  popup.experienceText->SetSprites({Sprites::Get("glyph_star")});

  // Heights from the panel's foot: the buttons end at 48 + 132 = 180, the limit line runs from 192
  // to 244, the pills from 250 to 334 and this caption from 340 to 396. The loot box ends 430
  // above the foot, so a taller row has to push those over it.
  kit::Label(panel, "ratesCaption", "Your hero earns",
             Placement::At({0.5f, 0}, {0.5f, 0}, {0, 340}).Size({600, 56}), 34);
  popup.brickPerHourText = &Rate(panel, "brickPerHourText", "brick", -190);
  popup.expLootPerTimeText = &Rate(panel, "expLootPerTimeText", "glyph_star", 190);
  popup.maxRewardInfoText = &kit::Label(panel, "maxRewardInfoText", "",
                                        Placement::At({0.5f, 0}, {0.5f, 0}, {0, 192}).Size({500, 52}), 32);
  popup.maxRewardInfoText->SetColor(kit::palette::Gold);

  // The plain claim fills the closeButton field, so taking the single reward and closing are one
  // tap. At 400 wide and 220 either side of the middle, the two buttons leave 40 between them.
  popup.closeButton =
      &kit::PrimaryButton(panel, "closeButton", "Claim", kit::Bottom(48).Move({-220, 0}).Size({400, 132}));
  popup.doubleButton =
      &kit::AdButton(panel, "doubleButton", "Claim x2", kit::Bottom(48).Move({220, 0}).Size({400, 132}));
}

}  // namespace scenes::popups
