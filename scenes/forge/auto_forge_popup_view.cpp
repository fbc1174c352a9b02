#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/screens/forge/auto_forge_popup.h"
#include "game/screens/tabs/custom_button.h"
#include "platform/canvas/box_layout_group.h"
#include "platform/canvas/button.h"
#include "platform/canvas/grid_layout_group.h"
#include "platform/canvas/layout_element.h"
#include "platform/render/sprites.h"
#include "scenes/forge/button_color_view.h"
#include "scenes/forge/forge_templates.h"
#include "scenes/hud/tutorial_marks.h"
#include "scenes/kit/kit.h"
#include "ui/change_active_game_object.h"
#include "ui/custom_select_button.h"
#include "ui/custom_select_views.h"

namespace scenes::forge {

using engine::Object;
using engine::render::Sprites;
using kit::ButtonColor;
using kit::Placement;
using kit::Vec2;
using Korvex::Core::UI::ChangeActiveGameObject;
using Korvex::Core::UI::CustomSelectButton;
using Korvex::Core::UI::CustomSelectViews;

namespace {
// One per rarity and one per sub-stat of the game's tables, and one per auto-loot-speed mastery level.
constexpr int kRarityRows = 10;
constexpr int kSubStatRows = 10;
constexpr int kHammerOptions = 6;
constexpr Vec2 kRowSize{440, 92};

// The tick box at the row's left end: a check mark shown while selected. The whole row is the button.
CustomSelectButton& CheckBox(Object& row) {
  Object& box = kit::Inset(row, "box", kit::Left(14).Size({64, 64}));
  Object& tick = kit::Icon(box, "tick", "glyph_check", kit::Fill(6)).Owner();
  return SwitchButton(*row.Get<engine::Button>(), &tick, nullptr);
}

// A whole row is the tick's button, on a nine-sliced frame.
Object& CheckRow(Object& parent, std::string name, const Placement& at, std::string_view frame) {
  Object& row = Object::CreateUI(std::move(name), &parent);
  at.Apply(*row.Rect(), kRowSize);
  auto& image = row.Add<engine::Image>();
  image.SetSprite(Sprites::Get(frame));
  image.SetType(engine::ImageType::Sliced);
  auto& button = row.Add<Games::CustomButton>();
  button.baseScale = 1;
  button.maxScale = 0.92f;
  return row;
}

Games::AutoRarityElementUI& RarityRow(Object& parent, int index, const Placement& at) {
  Object& row = CheckRow(parent, fmt::format("rarity{}", index), at, "frame_common");
  auto& ui = row.Add<Games::AutoRarityElementUI>();
  ui.checkButton = &CheckBox(row);
  ui.backGroundImage = row.Get<engine::Image>();
  ui.RarityText = &kit::Label(row, "RarityText", "", kit::Left(96).Size({220, 60}), 34);
  ui.RarityText->SetAlignment(engine::TextAlign::Left);
  ui.CurrentRateText = &kit::Label(row, "CurrentRateText", "", kit::Right(24).Size({120, 60}), 30);
  ui.CurrentRateText->SetAlignment(engine::TextAlign::Right);
  return ui;
}

Games::AutoSubStatElementUI& SubStatRow(Object& parent, int index, const Placement& at) {
  Object& row = CheckRow(parent, fmt::format("subStat{}", index), at, "panel");
  auto& ui = row.Add<Games::AutoSubStatElementUI>();
  ui.checkButton = &CheckBox(row);
  ui.CurrentSubStatText = &kit::Label(row, "CurrentSubStatText", "", kit::Left(96).Size({330, 60}), 32);
  ui.CurrentSubStatText->SetAlignment(engine::TextAlign::Left);
  return ui;
}

// Rows two to a line, in the order they are added; hidden rows take no cell.
Object& TwoColumnGrid(Object& parent, std::string name, Vec2 cell) {
  Object& o = Object::CreateUI(std::move(name), &parent);
  kit::Center().Size({2 * cell.x + 16, 0}).Apply(*o.Rect(), {0, 0});
  auto& grid = o.Add<engine::GridLayoutGroup>();
  grid.SetCellSize(cell);
  grid.SetSpacing({16, 8});
  grid.SetConstraint(engine::GridConstraint::FixedColumnCount, 2);
  grid.SetChildAlignment(engine::ChildAlignment::UpperCenter);
  return o;
}

void BuildHammerOptions(Object& panel, Games::AutoForgePopup& popup) {
  Object& row = Object::CreateUI("hammerOptionUI", &panel);
  kit::TopBand(110, 140, 30).Apply(*row.Rect(), {0, 0});
  auto& hammer = row.Add<Games::HammerOptionUI>();
  popup.hammerOptionUI = &hammer;
  kit::Label(row, "caption", "Hammers per batch", kit::Left(10).Size({470, 64}), 38)
      .SetAlignment(engine::TextAlign::Left);
  kit::KitButton& count = kit::NeutralButton(row, "hammerCountButton", "", kit::Right(10).Size({300, 104}));
  hammer.hammerCountButton = &SelectButton(count, ButtonColor::Info, ButtonColor::Neutral);
  engine::Text& countText = *count.Owner().GetInChildren<engine::Text>(true);
  countText.SetSprites({Sprites::Get("glyph_hammer")});
  hammer.currentHammerCountTexts.push_back(&countText);

  // The options open over the whole popup; a tap beside them closes them.
  Object& options = Object::CreateUI("hammerOptionPanelObj", &panel);
  options.Rect()->Stretch();
  hammer.hammerOptionPanelObj = &options;
  Object& shade = Object::CreateUI("bgCloseButton", &options);
  shade.Rect()->Stretch(-200, -200, -200, -200);
  shade.Add<engine::Image>().SetColor(kit::palette::Backdrop);
  hammer.bgCloseButton = &shade.Add<engine::Button>();
  Object& box = kit::Panel(options, "options", kit::Top(250).Size({760, 560}));
  kit::Label(box, "title", "Choose hammers", kit::Top(24).Size({560, 64}), 44);
  hammer.closeButton =
      &kit::IconButton(box, "closeButton", "glyph_close",
                       Placement::At({1, 1}, {0.5f, 0.5f}, {-30, -30}).Size({100, 100}), ButtonColor::Danger);
  for (int i = 0; i < kHammerOptions; ++i) {
    Object& cell = Object::CreateUI(fmt::format("option{}", i), &box);
    Placement::At({0.5f, 1}, {0.5f, 1}, {(i % 3 - 1) * 232.0f, -120 - (i / 3) * 200.0f})
        .Size({210, 170})
        .Apply(*cell.Rect(), {0, 0});
    auto& option = cell.Add<Games::HammerOptionElementUI>();
    kit::KitButton& button = kit::InfoButton(cell, "button", "", kit::Fill());
    option.mySelectButton = &SelectButton(button, ButtonColor::Info, ButtonColor::Neutral);
    engine::Text& text = *button.Owner().GetInChildren<engine::Text>(true);
    text.SetSprites({Sprites::Get("glyph_hammer")});
    text.SetFontSize(48);
    option.hammerCountText = &text;
    // The padlock shows while the option is locked, that is while its button is not selected.
    Object& lock = kit::Icon(button.Owner(), "lock", "lock",
                             Placement::At({1, 1}, {0.5f, 0.5f}, {-22, -22}).Size({52, 58}))
                       .Owner();
    auto* views = button.Owner().Get<CustomSelectViews>();
    auto& lockLook = button.Owner().Add<ChangeActiveGameObject>();
    lockLook.disableObjects.push_back(&lock);
    views->views.push_back(&lockLook);
    hammer.hammerOptionElementUIs.push_back(&option);
  }
  options.SetActive(false);
}
}  // namespace

void BuildAutoForgePopup(Object& root) {
  root.SetName("AutoForgePopup");
  auto& popup = root.Add<Games::AutoForgePopup>();
  Object& panel = PanelWithoutClose(root, "Auto forge", {1000, 1660});
  popup.closeButton = &CloseButton(panel);

  // Between the hammer row and Start, the two lists stand in one centred column of the panel: rarities
  // the forge level cannot roll are hidden, and the column closes up around the rows that are shown. The
  // panel's other parts keep their own places.
  auto& stack = panel.Add<engine::VerticalLayoutGroup>();
  stack.SetPadding({30, 30, 258, 190});
  stack.SetSpacing(20);
  stack.SetChildAlignment(engine::ChildAlignment::MiddleCenter);
  stack.SetChildControlHeight(true);
  std::vector<Object*> placed(panel.Children().begin(), panel.Children().end());

  Object& caption =
      kit::Label(panel, "rarityCaption", "Keep these rarities", kit::Center().Size({900, 56}), 38).Owner();
  caption.Add<engine::LayoutElement>().SetPreferredHeight(56);
  Object& rarities = TwoColumnGrid(panel, "rarities", kRowSize);
  for (int i = 0; i < kRarityRows; ++i)
    popup.rarityElementUIList.push_back(&RarityRow(rarities, i, kit::Center().Size(kRowSize)));

  kit::KitButton& filter = kit::NeutralButton(panel, "filterStatButton", "Only with these sub-stats",
                                              kit::Center().Size({900, 100}));
  filter.Owner().Add<engine::LayoutElement>().SetPreferredHeight(100);
  popup.filterStatButton = &SelectButton(filter, ButtonColor::Go, ButtonColor::Neutral);
  constexpr Vec2 kSubStatSize{kRowSize.x, 82};
  Object& subStats = TwoColumnGrid(panel, "subStats", kSubStatSize);
  for (int i = 0; i < kSubStatRows; ++i)
    popup.subStatElementUIList.push_back(&SubStatRow(subStats, i, kit::Center().Size(kSubStatSize)));

  popup.lootButton = &kit::PrimaryButton(panel, "lootButton", "Start", kit::Bottom(36).Size({460, 132}));
  placed.push_back(&popup.lootButton->Owner());
  // After the auto button's own hint, the hint points at Start.
  hud::AddPrerequisiteTutorial(popup.lootButton->Owner(), hud::TutorialType::AutoLootButton,
                               {hud::TutorialType::AutoButton});
  // Built last, so that the open options cover the rest of the popup.
  BuildHammerOptions(panel, popup);
  for (Object* child : panel.Children())
    if (std::find(placed.begin(), placed.end(), child) != placed.end() || child->Name().starts_with("hammer"))
      (child->Get<engine::LayoutElement>() ? *child->Get<engine::LayoutElement>()
                                           : child->Add<engine::LayoutElement>())
          .SetIgnoreLayout(true);
}

}  // namespace scenes::forge
