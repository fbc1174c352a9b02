#include <string>

#include <fmt/format.h>

#include "game/data/pets/so_pet_game_data.h"
#include "game/data/tutorial/tutorial_type.h"
#include "game/screens/fly_to/destination_point.h"
#include "platform/canvas/grid_layout_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/layout_element.h"
#include "platform/render/sprites.h"
#include "scenes/forge/button_color_view.h"
#include "scenes/hud/hud_layout.h"
#include "scenes/hud/overlay_layers.h"
#include "scenes/hud/red_dot_marks.h"
#include "scenes/hud/tutorial_marks.h"
#include "scenes/kit/kit.h"
#include "scenes/pets/pet_templates.h"

namespace scenes::pets {

using engine::Object;
using engine::render::Sprites;
using Games::HandleNotifyType;
using hud::TutorialType;
using kit::ButtonColor;
using kit::Placement;
using kit::Vec2;

namespace {

// The bands of the screen, from the top bar down to the tab bar.
constexpr float kHeaderTop = hud::kTopBarHeight + 14;
constexpr float kHeaderHeight = 140;
constexpr float kEquippedTop = kHeaderTop + kHeaderHeight + 14;
constexpr float kEquippedHeight = 380;
constexpr float kSummonHeight = 250;
constexpr float kSummonBottom = kit::kTabBarHeight + 10;
constexpr float kListTop = kEquippedTop + kEquippedHeight + 14;
constexpr float kListBottom = kSummonBottom + kSummonHeight + 14;
constexpr float kSlotSide = 190;
constexpr float kSlotGap = 24;
// The slots sit left of centre, leaving the band's right end to the two buttons.
constexpr float kSlotsShift = -160;
constexpr float kListSide = 180;
constexpr int kListColumns = 4;

// The hand over a summon button's left end, clear of what is written over its middle.
const Placement kHandOverLeft = Placement::At({0.1f, 1}, {0.5f, 0}, {0, -30}).Size({96, 96});

// As many inventory cells as there are pet kinds in the shipped catalogue: eleven.
constexpr int kInventoryCells = 11;

// The summon level in a gold badge, its experience bar and the odds button.
void BuildHeader(Object& view, Games::PetScreen& screen) {
  Object& header = kit::Panel(view, "summonLevel", kit::TopBand(kHeaderHeight, kHeaderTop, 16));
  kit::Label(header, "caption", "Summon level", Placement::At({0, 1}, {0, 1}, {180, -14}).Size({500, 48}), 34)
      .SetAlignment(engine::TextAlign::Left);

  Object& badge = Object::CreateUI("levelBadge", &header);
  Placement::At({0, 0.5f}, {0, 0.5f}, {22, 0}).Size({140, 96}).Apply(*badge.Rect(), {0, 0});
  SlicedImage(badge, "button_gold");
  screen.levelText = &kit::Label(badge, "levelText", "", kit::Fill({6, 8, 6, 4}), 40);

  FillBar(header, "summonExpBar",
          Placement::Between({0, 0}, {1, 0}, {180, 22, 160, 0}).Height(56).Pivot({0.5f, 0}), "bar_fill_gold",
          34, screen.fillImage, screen.fillText);

  screen.infoButton =
      &kit::IconButton(header, "infoButton", "glyph_info",
                       Placement::At({1, 0.5f}, {1, 0.5f}, {-20, 0}).Size({112, 112}), ButtonColor::Info);
}

// The equipped slots, quick equip and upgrade all.
void BuildEquipped(Object& view, Games::PetScreen& screen) {
  Object& band = kit::Panel(view, "equipped", kit::TopBand(kEquippedHeight, kEquippedTop, 16));
  kit::Label(band, "caption", "Companions", kit::TopBand(52, 12, 30), 38);
  Object& slots = Object::CreateUI("PetEquippedUI", &band);
  Placement::Between({0, 1}, {1, 1})
      .Height(kSlotSide + 58)
      .Pivot({0.5f, 1})
      .Move({0, -74})
      .Apply(*slots.Rect(), {0, 0});
  slots.SetActive(false);
  auto& list = slots.Add<Games::PetEquippedUI>();
  const int count = Games::SOPetGameData().MaxEquippedSlots;
  for (int i = 0; i < count; ++i) {
    const float x =
        (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * (kSlotSide + kSlotGap) + kSlotsShift;
    list.petElementUIs.push_back(
        &PetCell(slots, fmt::format("slot{}", i), Placement::At({0.5f, 1}, {0.5f, 1}, {x, 0}), kSlotSide));
  }
  slots.SetActive(true);
  screen.petEquippedUI = &list;

  // Quick equip and upgrade all stand on the right, one over the other.
  kit::KitButton& quick =
      kit::TextButton(band, "quickEquipButton", ButtonColor::Go, "Equip best",
                      Placement::At({1, 1}, {1, 1}, {-24, -70}).Size({300, 124}), "glyph_power");
  // Both always work, so they keep their colour; their red dots say when a press changes something.
  screen.quickEquipButton = &forge::SelectButton(quick, ButtonColor::Go, ButtonColor::Go);
  kit::KitButton& upgrade =
      kit::TextButton(band, "upgradeAllButton", ButtonColor::Gold, "Upgrade all",
                      Placement::At({1, 1}, {1, 1}, {-24, -214}).Size({300, 124}), "glyph_up");
  screen.upgradeAllButton = &forge::SelectButton(upgrade, ButtonColor::Gold, ButtonColor::Gold);
  auto& quickDot = hud::AddRedDot(quick.Owner(), {HandleNotifyType::CanQuickEquipPet});
  auto& quickHint = hud::AddPrerequisiteTutorial(quick.Owner(), TutorialType::QuickPetButton,
                                                 {TutorialType::Summon100PetButton}, &hud::kMarkOnTop);
  quickDot.tutorialHandle = &quickHint;
  hud::AddRedDot(upgrade.Owner(), {HandleNotifyType::CanUpgradeAllPet});
}

// Every pet, four to a row, in a list that scrolls when the catalogue outgrows it.
void BuildInventory(Object& view, Games::PetScreen& screen) {
  engine::ScrollRect& scroll =
      kit::ScrollList(view, "pets", Placement::Between({0, 0}, {1, 1}, {16, kListBottom, 16, kListTop}), 0);
  Object& content = *scroll.Owner().Find("viewport/content");
  Object& grid = Object::CreateUI("PetInventoryUI", &content);
  auto& layout = grid.Add<engine::GridLayoutGroup>();
  const Vec2 cell{kListSide, kListSide + 58};
  const Vec2 spacing{54, 22};
  layout.SetCellSize(cell);
  layout.SetSpacing(spacing);
  layout.SetConstraint(engine::GridConstraint::FixedColumnCount, kListColumns);
  layout.SetChildAlignment(engine::ChildAlignment::UpperCenter);
  layout.SetPadding({0, 0, 12, 12});
  // The list's height is that of every row, so that it scrolls to the last.
  const int rows = (kInventoryCells + kListColumns - 1) / kListColumns;
  const float height = rows * cell.y + (rows - 1) * spacing.y + 24;
  Placement::Between({0, 1}, {1, 1}).Pivot({0.5f, 1}).Height(height).Apply(*grid.Rect(), {0, 0});
  grid.Add<engine::LayoutElement>().SetPreferredHeight(height);
  grid.SetActive(false);
  auto& list = grid.Add<Games::PetInventoryUI>();
  for (int i = 0; i < kInventoryCells; ++i)
    list.petElementUIs.push_back(&PetCell(grid, fmt::format("pet{}", i), kit::Center(), kListSide));
  grid.SetActive(true);
  screen.petInventoryUI = &list;
}

// One summon button: what it gives on its face and what it costs under it.
kit::KitButton& SummonButton(Object& band, std::string name, ButtonColor color, std::string_view glyph,
                             int cards, float x) {
  return kit::TextButton(band, std::move(name), color, fmt::format("x{}", cards),
                         Placement::At({0.5f, 0}, {0.5f, 0}, {x, 30}).Size({300, 136}), glyph);
}

void BuildSummons(Object& view, Games::PetScreen& screen) {
  Object& band = kit::Panel(view, "summon", kit::BottomBand(kSummonHeight, kSummonBottom, 16));
  using Games::PetScreen;

  kit::KitButton& ad =
      SummonButton(band, "summonAdButton", ButtonColor::Info, "glyph_ad", PetScreen::kAdSummonCards, -340);
  screen.summonAdButton = &forge::SelectButton(ad, ButtonColor::Info, ButtonColor::Neutral);
  // The ad summons left, in a pill like the bone costs; the text draws the ad's glyph at its head.
  engine::Text& adsLeft = kit::Pill(ad.Owner(), "summonAdsText", "glyph_ad", "",
                                    Placement::At({0.5f, 1}, {0.5f, 0}, {0, 4}).Size({190, 54}));
  adsLeft.Owner().Parent()->Find("icon")->SetActive(false);
  adsLeft.Owner().Rect()->Stretch(12, 2, 12, 0);
  adsLeft.SetSprites({Sprites::Get("glyph_ad")});
  screen.summonAdsText = &adsLeft;
  // The first summon the player can pay for after the dungeons is the ad's, so the hint of the first
  // summon points there.
  hud::AddPrerequisiteTutorial(ad.Owner(), TutorialType::Summon100PetButton, {TutorialType::NavPetButton},
                               &kHandOverLeft);

  kit::KitButton& summon100 =
      SummonButton(band, "summon100Button", ButtonColor::Gold, "tab_pets", PetScreen::kSummon100.cards, 0);
  screen.summon100Button = &forge::SelectButton(summon100, ButtonColor::Gold, ButtonColor::Neutral);
  kit::Pill(summon100.Owner(), "cost", "bone", std::to_string(PetScreen::kSummon100.boneCost),
            Placement::At({0.5f, 1}, {0.5f, 0}, {0, 4}).Size({190, 54}));
  hud::AddRedDot(summon100.Owner(), {HandleNotifyType::CanSummonPet});

  kit::KitButton& summon200 =
      SummonButton(band, "summon200Button", ButtonColor::Gold, "tab_pets", PetScreen::kSummon200.cards, 340);
  screen.summon200Button = &forge::SelectButton(summon200, ButtonColor::Gold, ButtonColor::Neutral);
  kit::Pill(summon200.Owner(), "cost", "bone", std::to_string(PetScreen::kSummon200.boneCost),
            Placement::At({0.5f, 1}, {0.5f, 0}, {0, 4}).Size({190, 54}));
}

}  // namespace

Games::PetScreen& BuildPetScreen(Object& view) {
  // The screen covers the fight: it is a place of its own.
  auto& ground = view.Add<engine::Image>();
  ground.SetColor(kit::palette::Ground);
  auto& screen = view.Add<Games::PetScreen>();
  screen.screenType = Games::ScreenType::CompanionScreen;
  BuildHeader(view, screen);
  BuildEquipped(view, screen);
  BuildInventory(view, screen);
  BuildSummons(view, screen);
  return screen;
}

void MarkPetTab(Object& tab) {
  // The hint and the red dot wait under the lock's feature holder, so that they appear only once the tab
  // opens; the dot waits for the hint too.
  Object& opened = Object::CreateUI("opened", &tab);
  opened.Rect()->Stretch();
  auto& hint = hud::AddTutorial(tab, TutorialType::NavPetButton, &hud::kMarkOnTab, &opened);
  auto& dot = hud::AddRedDot(opened, {HandleNotifyType::CanSummonPet, HandleNotifyType::CanUpgradeAllPet,
                                      HandleNotifyType::CanQuickEquipPet});
  dot.tutorialHandle = &hint;
  hud::AddPetFeatureLock(tab, {Games::FeatureUnlockByType::ByDungeonZombie, 0}, &opened);
  hud::AddFlyDestination(tab, Games::DestinationType::RwPet);
}

}  // namespace scenes::pets
