/*
 * Assembles a sample main screen from the kit's widgets and handles its taps. BuildKitShowcase
 * creates the canvas and a KitShowcase component on its root, then the section builders add their
 * parts from top to bottom and hook their buttons to that component. BuildForge also stores the
 * chest, brick counter and auto button in it, which AddBrick and ToggleAuto later update. The
 * popup and toast holders are added last, so they lie in front of the rest, and ShowToast relies
 * on the toast component set up with them.
 */
#include "scenes/kit/kit_showcase.h"

#include <string>

#include <fmt/format.h>

#include "platform/animation/tweens.h"
#include "platform/canvas/grid_layout_group.h"
#include "platform/canvas/layout_element.h"
#include "platform/canvas/rect_mask.h"
#include "platform/render/sprites.h"
#include "platform/scene/template.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/kit_item.h"
#include "scenes/kit/kit_item_popup.h"
#include "scenes/kit/kit_pass_popup.h"
#include "sdk/ads_manager.h"
#include "sdk/korvex_sdk_root.h"
#include "ui/object_finder.h"
#include "ui/toast.h"

namespace scenes::kit {

using engine::Object;
using engine::render::Sprites;

namespace {

// The heights stack down the screen: the field starts at 140 and ends at 990, and the inventory
// and forge derive their tops from these sums. Changing one moves the sections below it.
constexpr float kTopBarHeight = 140;
constexpr float kFieldHeight = 850;
constexpr float kInventoryHeight = 404;

// Calls `method` of the showcase when the button is tapped.
void OnTap(engine::Button& button, KitShowcase& showcase, void (KitShowcase::*method)()) {
  button.OnClick().Add(&showcase, method);
}
// Shows `text` as a toast when the button is tapped.
void ToastOnTap(engine::Button& button, KitShowcase& showcase, std::string text) {
  // The text is copied into the listener, so callers may pass a temporary string.
  button.OnClick().Add(&showcase, [text] { ShowToast(text); });
}

// A unit of the battle field seen from above, made of its parts; positions are the art's rest positions
// at 100 canvas units to a world unit.
void Figure(Object& parent, std::string name, std::string_view kind, Vec2 at, float facing) {
  Object& figure = Object::CreateUI(std::move(name), &parent);
  Center(at).Size({160, 160}).Apply(*figure.Rect(), {160, 160});
  // Turns the whole figure, parts included, so the enemies at 180 face the hero with the same part
  // offsets.
  figure.GetTransform().SetLocalRotation(facing);
  std::string k(kind);
  // Later children draw in front, so the order matters: feet under the body, and the head over the
  // left hand but under the right one. Each kind needs sprites ending in _foot, _body, _hand and
  // _head.
  Icon(figure, "leftFoot", k + "_foot", Center({-20, 0}));
  Icon(figure, "rightFoot", k + "_foot", Center({20, 0}));
  Icon(figure, "body", k + "_body", Center());
  Icon(figure, "leftHand", k + "_hand", Center({-50, 16}));
  Icon(figure, "head", k + "_head", Center({0, 6}));
  Icon(figure, "rightHand", k + "_hand", Center({50, 16}));
}

// An icon button with a caption under it.
KitButton& CaptionedButton(Object& parent, std::string name, std::string_view icon, std::string_view caption,
                           const Placement& at, ButtonColor color) {
  KitButton& button = IconButton(parent, std::move(name), icon, at, color);
  // The caption hangs by its top centre from the button's bottom centre. It is a child of the
  // button itself, not of the face, so it does not drop with the face on a press.
  Label(button.Owner(), "caption", caption, Placement::At({0.5f, 0}, {0.5f, 1}, {0, 8}).Size({180, 40}), 30);
  return button;
}

void BuildTopBar(Object& screen, KitShowcase& showcase) {
  // The panel is 24 units taller than the bar and reaches 24 past the top and sides of the screen,
  // which puts its upper corners and border out of view. The content's insets below take the same
  // 24 off again, leaving the visible 140.
  Object& bar = Panel(screen, "TopBar", TopBand(kTopBarHeight + 24, -24, -24));
  Object& content = Object::CreateUI("content", &bar);
  Fill({24, 0, 24, 24}).Apply(*content.Rect(), {0, 0});

  ToastOnTap(IconButton(content, "avatarButton", "avatar_hero", Left(16).Size({112, 112}), ButtonColor::Info),
             showcase, "Profile");
  Label(content, "nicknameText", "BrickBoss", TopLeft({144, 8}).Size({270, 52}), 40)
      .SetAlignment(engine::TextAlign::Left);
  Pill(content, "powerText", "glyph_power", "12.5K", BottomLeft({160, 14}).Size({230, 56}));
  Title(content, "stageText", "Stage 1-5", Center({40, 0}).Size({250, 72}));
  Pill(content, "gemsText", "gem", "1,250", Right(20).Size({240, 64}));
}

void BuildBattleField(Object& screen, KitShowcase& showcase) {
  Object& field = Object::CreateUI("BattleField", &screen);
  TopBand(kFieldHeight, kTopBarHeight).Apply(*field.Rect(), {0, 0});
  // The map is 1440 high in a field of 850; the mask cuts off the rest, which would otherwise show
  // over the neighbouring sections.
  field.Add<engine::RectMask>();
  Icon(field, "map", "map_meadow", Top(-300).Size({1080, 1440}));
  Figure(field, "hero", "hero", {0, -170}, 0);
  Figure(field, "enemy0", "enemy_goblin", {-170, 170}, 180);
  Figure(field, "enemy1", "enemy_orc", {60, 230}, 180);
  Figure(field, "enemy2", "enemy_skeleton", {230, 130}, 180);

  KitButton& mastery = CaptionedButton(field, "masteryButton", "glyph_mastery", "Mastery", TopLeft({24, 36}),
                                       ButtonColor::Neutral);
  ToastOnTap(mastery, showcase, "Mastery");
  KitButton& pass =
      CaptionedButton(field, "passButton", "glyph_pass", "Pass", TopLeft({24, 206}), ButtonColor::Neutral);
  RedDot(pass.Owner());
  pass.OnClick().Add(&showcase, [] { KitPassPopup::OpenViewAsync(); });
  KitButton& offer =
      CaptionedButton(field, "offerButton", "glyph_offer", "Offer", TopRight({24, 36}), ButtonColor::Gold);
  ToastOnTap(offer, showcase, "Offer");

  Object& skills = Panel(field, "skillBar", Bottom(16).Size({600, 148}));
  const char* glyphs[4] = {"glyph_skill", "glyph_sword", "glyph_shield", "glyph_heart"};
  for (int i = 0; i < 4; ++i) {
    // Buttons 120 wide at steps of 142 start at 24, 166, 308 and 450; the last ends at 570 in the
    // 600-wide bar.
    KitButton& skill = IconButton(skills, fmt::format("skill{}", i), glyphs[i],
                                  Left(24 + i * 142.0f).Size({120, 120}), ButtonColor::Info);
    if (i < 2) {
      ToastOnTap(skill, showcase, "Skill ready");
    } else {
      Lock(skill.Owner());
      ToastOnTap(skill, showcase, "Unlocks at stage 2-1");
    }
  }
}

void BuildInventory(Object& screen, KitShowcase& showcase) {
  // Starts at 140 + 850 - 6 = 984, tucking 6 units over the field's lower edge so that no gap
  // shows between them.
  Object& inventory =
      Panel(screen, "Inventory", TopBand(kInventoryHeight, kTopBarHeight + kFieldHeight - 6, 8));
  Object& cells = Object::CreateUI("cells", &inventory);
  Fill({20, 20, 20, 26}).Apply(*cells.Rect(), {0, 0});
  auto& grid = cells.Add<engine::GridLayoutGroup>();
  grid.SetCellSize({170, 170});
  grid.SetSpacing({18, 14});
  // Ten cells in five columns make two rows: 5 * 170 + 4 * 18 = 922 wide and 2 * 170 + 14 = 354
  // high, which just fits the 404 - 46 = 358 the insets leave. Larger cells or spacing need a
  // taller inventory.
  grid.SetConstraint(engine::GridConstraint::FixedColumnCount, 5);
  grid.SetChildAlignment(engine::ChildAlignment::MiddleCenter);
  for (int i = 0; i < kRarityCount; ++i) {
    ItemSlot& slot = ItemCell(cells, fmt::format("slot{}", i), Center().Size({170, 170}));
    slot.Show(Sprites::Get(kKitItems[i].icon), kKitItems[i].rarity, kKitItems[i].level);
    slot.GetButton()->OnClick().Add(&showcase, [i] { KitShowcase::OpenItem(i); });
  }
}

void BuildForge(Object& screen, KitShowcase& showcase) {
  // Gives 1382, while the inventory ends at 984 + 404 = 1388, so these two overlap by 6 as well.
  float top = kTopBarHeight + kFieldHeight + kInventoryHeight - 12;
  Object& forge = Object::CreateUI("Forge", &screen);
  Placement::Between({0, 0}, {1, 1}, {8, kTabBarHeight - 6, 8, top}).Apply(*forge.Rect(), {0, 0});

  ProgressBar& level = Bar(forge, "levelBar", BarColor::Gold, Top(14).Size({760, 60}), "Forge Lv.3  7/10");
  // Set by hand to match the 7/10 in the label; neither follows the other.
  level.SetValue(0.7f);

  KitButton& boost = CaptionedButton(forge, "boostButton", "glyph_boost", "Boost",
                                     Placement::At({0.5f, 0.5f}, {0.5f, 0.5f}, {-330, -18}).Size({150, 150}),
                                     ButtonColor::Info);
  // The boost is paid for by a rewarded ad, through the real ad manager and the local ad service.
  boost.OnClick().Add(&showcase, [] {
    // Without an ad manager the tap does nothing, not even a toast.
    if (auto* ads = Korvex::SDK::AdsManager::Instance())
      ads->ShowRewardedVideo(
          "boost_x2_within_5_minutes", [] { ShowToast("Boost earned: forge twice as fast"); },
          [] { ShowToast("No ad right now"); });
  });

  engine::Button& chestButton =
      ImageButton(forge, "chestButton", "glyph_chest", Center({0, -10}).Size({200, 200}));
  OnTap(chestButton, showcase, &KitShowcase::AddBrick);
  showcase.chest = &chestButton.Owner();
  // The counter's first text comes from the showcase; after that AddBrick rewrites it through this
  // field.
  showcase.brickCount =
      &Pill(chestButton.Owner(), "brickCount", "brick", fmt::format("{}", showcase.Bricks()),
            Placement::At({0.5f, 0}, {0.5f, 1}, {10, 22}).Size({170, 60}));

  KitButton& autoButton = CaptionedButton(
      forge, "autoButton", "glyph_auto", "Auto",
      Placement::At({0.5f, 0.5f}, {0.5f, 0.5f}, {330, -18}).Size({150, 150}), ButtonColor::Neutral);
  OnTap(autoButton, showcase, &KitShowcase::ToggleAuto);
  showcase.autoButton = &autoButton;
}

void BuildTabs(Object& screen) {
  Tabs& tabs = TabBar(screen);
  TabButton(tabs, "ShopScreen", "tab_shop", "Shop");
  TabButton(tabs, "PetsScreen", "tab_pets", "Pets");
  TabButton(tabs, "BattleScreen", "tab_battle", "Battle");
  TabButton(tabs, "DungeonsScreen", "tab_dungeons", "Dungeons");
  TabButton(tabs, "WingsScreen", "tab_wings", "Wings");
  // Indexes count from 0 in the order added, so 2 is Battle. It comes after the buttons because
  // the tab must exist to be selected.
  tabs.Select(2);
}

// The holders the UI framework places popups and toasts under, in front of the screen, toasts in front.
void BuildHolders(Object& screen) {
  Object& popups = Object::CreateUI("PopupHolder", &screen);
  popups.Rect()->Stretch();
  Object& toasts = Object::CreateUI("ToastHolder", &screen);
  toasts.Rect()->Stretch();

  // Set up once their fields are set.
  Object& framework = Object::CreateUI("UIFramework", screen.Parent());
  // Switched off before the components are added and on again at the end, so that neither starts
  // with an empty holder or prefab.
  framework.SetActive(false);
  auto& finder = framework.Add<Korvex::Core::UI::ObjectFinder>();
  finder.objects.push_back({Korvex::Core::UI::ObjectID::PopupHolder, &popups});
  auto& toast = framework.Add<Korvex::Core::UI::Toast>();
  // The "ToastItem" template is looked up here, so it has to be registered before the showcase is
  // built.
  toast.prefabItem = engine::Templates::Find("ToastItem");
  toast.contentHolder = &toasts;
  framework.SetActive(true);
}

}  // namespace

void ShowToast(std::string_view text) {
  constexpr float kToastY = -720;
  Korvex::Core::UI::Toast::Show(text, 1.3f, kToastY);
}

void KitShowcase::AddBrick() {
  ++bricks_;
  if (brickCount) brickCount->SetValue(fmt::format("{}", bricks_));
  if (chest) {
    // Quick taps can land while the last punch still runs. Stopping it and restoring scale 1 first
    // makes each punch start from rest; otherwise the chest could be left at a size caught midway.
    engine::Tweens::Kill(chest->GetTransform());
    chest->GetTransform().SetLocalScale(1);
    engine::Tweens::PunchScale(chest->GetTransform(), {0.12f, 0.12f, 0}, 0.25f);
  }
}

void KitShowcase::ToggleAuto() {
  autoOn_ = !autoOn_;
  if (autoButton) autoButton->SetColor(autoOn_ ? ButtonColor::Go : ButtonColor::Neutral);
  ShowToast(autoOn_ ? "Auto on" : "Auto off");
}

void KitShowcase::OpenItem(int index) {
  // An index outside the item table is ignored and no popup opens.
  if (index < 0 || index >= kRarityCount) return;
  // The index is captured by value because the popup may finish opening after this call has
  // returned.
  KitItemPopup::OpenViewAsync([index](KitItemPopup& popup) { popup.Init(kKitItems[index]); });
}

void BuildKitShowcase() {
  // The SDK's root comes first, so that its dispatcher runs before the scene's objects are set up.
  Korvex::SDK::BuildKorvexSdkRoot();
  Object& screen = ScreenCanvas("KitShowcase", palette::Ground);
  // The component sits on the screen's parent, and the section builders need it, so it is added
  // before any of them runs.
  auto& showcase = screen.Parent()->Add<KitShowcase>();
  BuildTopBar(screen, showcase);
  BuildBattleField(screen, showcase);
  BuildInventory(screen, showcase);
  BuildForge(screen, showcase);
  BuildTabs(screen);
  BuildHolders(screen);
}

}  // namespace scenes::kit
