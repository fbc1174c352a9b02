#include "scenes/kit/kit_showcase.h"

#include <string>

#include <fmt/format.h>

#include "platform/animation/tweens.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/grid_layout_group.h"
#include "platform/canvas/layout_element.h"
#include "platform/canvas/rect_mask.h"
#include "platform/render/sprites.h"
#include "platform/text/number_format.h"
#include "scenes/kit/kit.h"

namespace scenes::kit {

using engine::Object;
using engine::Ref;
using engine::render::Sprites;

namespace {

struct ShowcaseItem {
  const char* icon;
  const char* name;
  const char* rarity;
  int level;
};

// One item of each rarity, in rarity order.
constexpr ShowcaseItem kItems[kRarityCount] = {
    {"weapon_katana", "Katana", "Common", 3},
    {"helmet_viking", "Viking Helm", "Uncommon", 5},
    {"armor_chain", "Chain Mail", "Rare", 8},
    {"gloves_gauntlet", "Steel Gauntlet", "Epic", 12},
    {"shoe_wingfoot", "Winged Boots", "Legendary", 15},
    {"ring_fire", "Ring of Flames", "Mythic", 18},
    {"necklace_emerald", "Emerald Choker", "Artifact", 21},
    {"belt_plated", "Plated Girdle", "Ancient", 24},
    {"backpack_quiver", "Hunter Quiver", "Immortal", 27},
    {"wing_angel", "Angel Wings", "Divine", 30},
};

constexpr float kTopBarHeight = 140;
constexpr float kFieldHeight = 850;
constexpr float kInventoryHeight = 404;

// Calls `method` of the showcase when the button is tapped.
void OnTap(engine::Button& button, KitShowcase& showcase, void (KitShowcase::*method)()) {
  button.OnClick().Add(&showcase, method);
}
// Shows `text` as a toast when the button is tapped.
void ToastOnTap(engine::Button& button, KitShowcase& showcase, std::string text) {
  button.OnClick().Add(&showcase,
                       [showcase = Ref<KitShowcase>(&showcase), text] { showcase->ShowToast(text); });
}

// A unit of the battle field seen from above, made of its parts; positions are the art's rest positions
// at 100 canvas units to a world unit.
void Figure(Object& parent, std::string name, std::string_view kind, Vec2 at, float facing) {
  Object& figure = Object::CreateUI(std::move(name), &parent);
  Center(at).Size({160, 160}).Apply(*figure.Rect(), {160, 160});
  figure.GetTransform().SetLocalRotation(facing);
  std::string k(kind);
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
  Label(button.Owner(), "caption", caption, Placement::At({0.5f, 0}, {0.5f, 1}, {0, 8}).Size({180, 40}), 30);
  return button;
}

void BuildTopBar(Object& screen, KitShowcase& showcase) {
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
  pass.OnClick().Add(&showcase, [showcase = Ref<KitShowcase>(&showcase)] { showcase->passPopup->Open(); });
  KitButton& offer =
      CaptionedButton(field, "offerButton", "glyph_offer", "Offer", TopRight({24, 36}), ButtonColor::Gold);
  ToastOnTap(offer, showcase, "Offer");

  Object& skills = Panel(field, "skillBar", Bottom(16).Size({600, 148}));
  const char* glyphs[4] = {"glyph_skill", "glyph_sword", "glyph_shield", "glyph_heart"};
  for (int i = 0; i < 4; ++i) {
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
  Object& inventory =
      Panel(screen, "Inventory", TopBand(kInventoryHeight, kTopBarHeight + kFieldHeight - 6, 8));
  Object& cells = Object::CreateUI("cells", &inventory);
  Fill({20, 20, 20, 26}).Apply(*cells.Rect(), {0, 0});
  auto& grid = cells.Add<engine::GridLayoutGroup>();
  grid.SetCellSize({170, 170});
  grid.SetSpacing({18, 14});
  grid.SetConstraint(engine::GridConstraint::FixedColumnCount, 5);
  grid.SetChildAlignment(engine::ChildAlignment::MiddleCenter);
  for (int i = 0; i < kRarityCount; ++i) {
    ItemSlot& slot = ItemCell(cells, fmt::format("slot{}", i), Center().Size({170, 170}));
    slot.Show(Sprites::Get(kItems[i].icon), i, kItems[i].level);
    slot.GetButton()->OnClick().Add(&showcase,
                                    [showcase = Ref<KitShowcase>(&showcase), i] { showcase->OpenItem(i); });
  }
}

void BuildForge(Object& screen, KitShowcase& showcase) {
  float top = kTopBarHeight + kFieldHeight + kInventoryHeight - 12;
  Object& forge = Object::CreateUI("Forge", &screen);
  Placement::Between({0, 0}, {1, 1}, {8, kTabBarHeight - 6, 8, top}).Apply(*forge.Rect(), {0, 0});

  ProgressBar& level = Bar(forge, "levelBar", BarColor::Gold, Top(14).Size({760, 60}), "Forge Lv.3  7/10");
  level.SetValue(0.7f);

  KitButton& boost = CaptionedButton(forge, "boostButton", "glyph_boost", "Boost",
                                     Placement::At({0.5f, 0.5f}, {0.5f, 0.5f}, {-330, -18}).Size({150, 150}),
                                     ButtonColor::Info);
  ToastOnTap(boost, showcase, "Boost: forge twice as fast");

  engine::Button& chestButton =
      ImageButton(forge, "chestButton", "glyph_chest", Center({0, -10}).Size({200, 200}));
  OnTap(chestButton, showcase, &KitShowcase::AddBrick);
  showcase.chest = &chestButton.Owner();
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
  tabs.Select(2);
}

void BuildItemPopup(Object& screen, KitShowcase& showcase) {
  Object& root = Object::CreateUI("ItemPopup", &screen);
  Object& panel = PopupPanel(root, "Item", {820, 780});
  auto& popup = *root.Get<Popup>();
  showcase.itemPopup = &popup;
  showcase.itemPopupTitle = panel.Find("titleBar/title")->Get<engine::Text>();

  Object& showcaseInset = Inset(panel, "itemInset", Top(150).Size({740, 380}));
  showcase.itemPopupSlot = &ItemCell(showcaseInset, "itemUI", Center({0, 30}).Size({240, 240}));
  showcase.itemPopupInfo = &Label(showcaseInset, "infoText", "", Bottom(18).Size({680, 56}), 40);

  KitButton& sell = DangerButton(panel, "sellButton", "Sell", Bottom(56).Move({-190, 0}).Size({330, 132}));
  sell.OnClick().Add(&showcase, [showcase = Ref<KitShowcase>(&showcase)] {
    showcase->itemPopup->Close();
    showcase->ShowToast("Sell tapped");
  });
  KitButton& equip = PrimaryButton(panel, "equipButton", "Equip", Bottom(56).Move({190, 0}).Size({330, 132}));
  equip.OnClick().Add(&showcase, [showcase = Ref<KitShowcase>(&showcase)] {
    showcase->itemPopup->Close();
    showcase->ShowToast("Equip tapped");
  });
  root.SetActive(false);
}

void BuildPassPopup(Object& screen, KitShowcase& showcase) {
  Object& root = Object::CreateUI("PassPopup", &screen);
  Object& panel = PopupPanel(root, "Battle Pass", {900, 1300});
  showcase.passPopup = root.Get<Popup>();

  engine::ScrollRect& list = ScrollList(panel, "tierList", Fill({36, 40, 36, 150}));
  Object& rows = list.Content()->Owner();
  for (int tier = 1; tier <= 15; ++tier) {
    Object& row = Panel(rows, fmt::format("tier{}", tier), Center().Size({780, 170}));
    Label(row, "tierText", fmt::format("Tier {}", tier), Left(30).Size({200, 60}), 44)
        .SetAlignment(engine::TextAlign::Left);
    const ShowcaseItem& item = kItems[(tier - 1) % kRarityCount];
    ItemCell(row, "rewardUI", Center().Size({130, 130}))
        .Show(Sprites::Get(item.icon), (tier - 1) % kRarityCount, 0);
    if (tier <= 3) {
      KitButton& claim = GoldButton(row, "claimButton", "Claim", Right(24).Size({220, 110}));
      RedDot(claim.Owner());
      ToastOnTap(claim, showcase, fmt::format("Tier {}: Claim tapped", tier));
    } else {
      Label(row, "needText", engine::NumberFormat::Format(tier * 250, "N0") + " XP",
            Right(24).Size({220, 60}), 36);
      if (tier > 5) Lock(row);
    }
  }
  root.SetActive(false);
}

void BuildToast(Object& screen, KitShowcase& showcase) {
  Object& toast = Panel(screen, "toast", Center({0, 260}).Size({760, 110}));
  toast.Get<engine::Image>()->SetRaycastTarget(false);
  toast.Add<engine::CanvasGroup>().SetBlocksRaycasts(false);
  showcase.toast = &toast;
  showcase.toastText = &Label(toast, "toastText", "", Fill({24, 8, 24, 6}), 44);
  toast.SetActive(false);
}

}  // namespace

void KitShowcase::ShowToast(std::string_view text) {
  if (!toast || !toastText) return;
  toastSequence_.Kill();
  toastText->SetValue(text);
  toast->SetActive(true);
  toast->SetAsLastSibling();
  auto* group = toast->Get<engine::CanvasGroup>();
  engine::RectTransform& rect = *toast->Rect();
  group->SetAlpha(0);
  rect.SetAnchoredY(200);
  toastSequence_ = engine::Tweens::NewSequence()
                       .Append(engine::Tweens::MoveAnchoredY(rect, 260, 0.2f))
                       .Join(engine::Tweens::Fade(*group, 1, 0.2f))
                       .AppendInterval(1.3f)
                       .Append(engine::Tweens::MoveAnchoredY(rect, 320, 0.3f))
                       .Join(engine::Tweens::Fade(*group, 0, 0.3f))
                       .AppendCallback([toast = toast] {
                         if (toast) toast->SetActive(false);
                       });
}

void KitShowcase::AddBrick() {
  ++bricks_;
  if (brickCount) brickCount->SetValue(fmt::format("{}", bricks_));
  if (chest) {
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
  if (index < 0 || index >= kRarityCount || !itemPopup) return;
  const ShowcaseItem& item = kItems[index];
  itemPopupTitle->SetValue(item.name);
  itemPopupSlot->Show(Sprites::Get(item.icon), index, item.level);
  itemPopupInfo->SetValue(item.rarity);
  itemPopup->Open();
}

void BuildKitShowcase() {
  Object& screen = ScreenCanvas("KitShowcase", palette::Ground);
  auto& showcase = screen.Parent()->Add<KitShowcase>();
  BuildTopBar(screen, showcase);
  BuildBattleField(screen, showcase);
  BuildInventory(screen, showcase);
  BuildForge(screen, showcase);
  BuildTabs(screen);
  BuildItemPopup(screen, showcase);
  BuildPassPopup(screen, showcase);
  BuildToast(screen, showcase);
}

}  // namespace scenes::kit
