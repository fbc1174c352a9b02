/*
 * Builds the mastery popup, the detail panel inside it and the gold button on the gameplay tab.
 * BuildMasteryPopup lays out a panel with a row of cards and an unlock button, then adds the
 * detail panel to the same root, switched off. The builders set layout, colours and sprites and
 * store pointers to the widgets in the fields of the Games components; names, levels and costs
 * start as empty texts for those components to fill. A renamed or moved widget therefore matters
 * here only where it is found by path, as in ButtonLabel.
 */
#include <string>

#include <fmt/format.h>

#include "game/screens/mastery/mastery_popup.h"
#include "game/screens/tabs/game_play_screen.h"
#include "platform/render/sprites.h"
#include "scenes/forge/button_color_view.h"
#include "scenes/forge/forge_templates.h"
#include "scenes/kit/kit.h"
#include "scenes/popups/popup_templates.h"

namespace scenes::popups {

using engine::Object;
using engine::render::Sprites;
using kit::Placement;

namespace {

// The row in Card is centred for whatever number stands here, but the 960 wide panel has room for
// two cards of this size, which take 2 * 400 + 40 = 840.
constexpr int kCards = 2;
constexpr kit::Vec2 kCardSize{400, 420};

// The label of a kit button, which the popup rewrites with a cost.
engine::Text& ButtonLabel(kit::KitButton& button) {
  // The path must exist in the button passed in, because the result is used without a check.
  return *button.Owner().Find("face/label")->Get<engine::Text>();
}

// A line above a button, shown and hidden with it.
void Caption(kit::KitButton& button, std::string_view text) {
  // Anchored to the button's top middle with the pivot at the caption's own foot, so it stands 8
  // units above the button whatever the button's height.
  kit::Label(button.Owner(), "caption", text, Placement::At({0.5f, 1}, {0.5f, 0}, {0, 8}).Size({600, 52}),
             36);
}

// Makes one card with two areas over the same rectangle, one for each state. The name hangs on the
// card itself, outside both areas, so it shows whether the mastery is locked or not.
Games::MasteryCardElementUI& Card(Object& parent, int index) {
  // Centres the row: index 0 gives (0 - 0.5) * 440 = -220 and index 1 gives 220, a gap of 40
  // between cards. The 2.0f matters, as the integer division 1 / 2 would give 0 and shift the row.
  const float x = (index - (kCards - 1) / 2.0f) * (kCardSize.x + 40);
  Object& card =
      kit::Inset(parent, fmt::format("masteryCard{}", index), kit::Top(150).Move({x, 0}).Size(kCardSize));
  auto& ui = card.Add<Games::MasteryCardElementUI>();
  engine::Button& button = card.Add<engine::Button>();
  // The whole card is the tap area, so its background image has to take the taps for the button.
  card.Get<engine::Image>()->SetRaycastTarget(true);
  ui.myButton = &button;

  Object& unlocked = Object::CreateUI("UnlockedAreaObj", &card);
  unlocked.Rect()->Stretch();
  ui.nameText = &kit::Label(card, "nameText", "", kit::Top(24).Size({360, 60}), 42);
  ui.nameText->SetColor(kit::palette::Gold);
  ui.iconImage = &kit::Icon(unlocked, "iconImage", "glyph_mastery", kit::Top(96).Size({180, 180}));
  ui.levelText = &kit::Label(unlocked, "levelText", "", kit::Bottom(84).Size({300, 60}), 46);
  kit::Label(unlocked, "hint", "Tap to upgrade", kit::Bottom(34).Size({340, 48}), 30);

  Object& locked = Object::CreateUI("LockedAreaObj", &card);
  locked.Rect()->Stretch();
  kit::Icon(locked, "padlock", "lock", kit::Top(110).Size({150, 170}));
  kit::Label(locked, "lockedText", "Locked", kit::Bottom(60).Size({300, 64}), 44);
  // The card starts in its locked look. The two areas overlap, so switching one on means switching
  // the other off.
  unlocked.SetActive(false);
  ui.UnlockedAreaObj = &unlocked;
  ui.LockedAreaObj = &locked;
  return ui;
}

// The detail view is a part of the mastery popup and not a template of its own. Its holder is off
// from the start, so it stays unseen until it is switched on.
Games::MasteryDetailPopup& DetailPanel(Object& root) {
  Object& holder = Object::CreateUI("MasteryDetailPopup", &root);
  holder.Rect()->Stretch();
  holder.SetActive(false);
  auto& detail = holder.Add<Games::MasteryDetailPopup>();
  Object& dim = Object::CreateUI("backdrop", &holder);
  // Negative margins push the dimming 400 units past the holder on every side, which covers screen
  // space outside the root's rectangle.
  dim.Rect()->Stretch(-400, -400, -400, -400);
  dim.Add<engine::Image>().SetColor(kit::palette::Backdrop);

  Object& panel = kit::Panel(holder, "panel", kit::Vec2{900, 1080});
  Object& bar = kit::Inset(panel, "titleBar", kit::TopBand(kit::kTitleBarHeight, 14, 14));
  detail.masteryNameText = &kit::Label(bar, "masteryNameText", "", kit::Fill({110, 8, 110, 4}), 52);
  detail.closeButton = &forge::CloseButton(panel);

  Object& iconBox = kit::Inset(panel, "iconBox", kit::Top(160).Size({240, 240}));
  detail.iconImage = &kit::Icon(iconBox, "iconImage", "glyph_mastery", kit::Fill(30));
  detail.levelText = &kit::Label(panel, "levelText", "", kit::Top(410).Size({300, 64}), 48);
  engine::Text& description = kit::Label(panel, "descriptionText", "", kit::TopBand(120, 480, 60), 38);
  description.SetWrap(true);
  detail.descriptionText = &description;

  Object& effect = kit::Inset(panel, "effect", kit::TopBand(120, 620, 80));
  kit::Label(effect, "effectCaption", "Effect", kit::Left(30).Size({200, 56}), 36)
      .SetColor(kit::palette::Gold);
  detail.progressText = &kit::Label(effect, "progressText", "", kit::Right(30).Size({420, 70}), 48);
  detail.progressText->SetColor(kit::palette::Go);

  // The label stays empty because it will hold the cost; the word itself goes into the caption
  // above.
  kit::KitButton& upgrade = kit::PrimaryButton(panel, "upgradeButton", "", kit::Bottom(56).Size({440, 136}));
  Caption(upgrade, "Upgrade");
  detail.upgradeButton = &forge::SelectButton(upgrade, kit::ButtonColor::Go, kit::ButtonColor::Neutral);
  detail.costUpgradeText = &ButtonLabel(upgrade);
  // By MasteryCurrencyType: gems, bones, bricks.
  detail.costSprites = {Sprites::Get("gem"), Sprites::Get("bone"), Sprites::Get("brick")};
  return detail;
}

}  // namespace

void BuildMasteryPopup(Object& root) {
  root.SetName("MasteryPopup");
  auto& popup = root.Add<Games::MasteryPopup>();
  Object& panel = forge::PanelWithoutClose(root, "Mastery", {960, 900});
  popup.closeButton = &forge::CloseButton(panel);
  // Cards are pushed from left to right, so a card's place in the list is also its place in the
  // row.
  for (int i = 0; i < kCards; ++i) popup.masteryCardElementUIs.push_back(&Card(panel, i));

  kit::KitButton& unlock = kit::GoldButton(panel, "unlockButton", "", kit::Bottom(56).Size({440, 136}));
  Caption(unlock, "Unlock the next mastery");
  popup.unlockButton = &forge::SelectButton(unlock, kit::ButtonColor::Gold, kit::ButtonColor::Neutral);
  popup.costUnlockText = &ButtonLabel(unlock);
  // Unlocking uses one sprite, set here once, while the detail panel is handed three to pick from.
  popup.costUnlockText->SetSprites({Sprites::Get("gem")});
  popup.masteryDetailPopup = &DetailPanel(root);
}

void BuildMasteryButton(Object& parent, Games::GamePlayScreen& screen, float fieldTop) {
  // Placed 24 units in from the left and 24 below the field's top edge: with a fieldTop of 300 the
  // button starts 324 units under the parent's top.
  kit::KitButton& button =
      kit::IconButton(parent, "masteryButton", "glyph_mastery",
                      kit::TopLeft({24, fieldTop + 24}).Size({120, 120}), kit::ButtonColor::Gold);
  kit::Label(button.Owner(), "caption", "Mastery",
             Placement::At({0.5f, 0}, {0.5f, 1}, {0, -2}).Size({180, 44}), 30);
  screen.masteryButton = &button;
}

}  // namespace scenes::popups
