/*
 * Builds the mine's two popups, the mining screen and the odds table, as trees of canvas objects.
 * The builders hand pointers to the texts, pictures and buttons to the game's view components, and
 * most of the texts start empty or at "0". BuildMiningPopup passes its component down through the
 * header, the counters and the shaft frame, while the tool bar carries a component of its own that
 * is picked up from the finished tree. Later siblings are drawn over earlier ones, so the order of
 * creation is part of the layout.
 */
#include <string>

#include "game/mining/views/mine_world_frame_ui.h"
#include "game/mining/views/mining_popup.h"
#include "game/mining/views/mining_rarity_popup.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/raw_image.h"
#include "platform/render/sprites.h"
#include "platform/scene/template.h"
#include "scenes/forge/bar_fill.h"
#include "scenes/forge/button_color_view.h"
#include "scenes/forge/forge_templates.h"
#include "scenes/hud/tutorial_marks.h"
#include "scenes/kit/kit.h"
#include "scenes/mining/mining_templates.h"
#include "ui/change_active_game_object.h"

namespace scenes::mining {

// Defined in mining_world_view.cpp, outside its unnamed namespace, so that this declaration links
// to it. The two signatures have to stay the same.
void RegisterWorldTemplates();

using engine::Object;
using engine::render::Sprites;
using kit::ButtonColor;
using kit::Placement;
using Korvex::Core::UI::CustomSelectButton;
using Korvex::Core::UI::CustomSelectViews;

namespace {

// These heights depend on each other. The counters' row starts at 250 + 30 = 280 from the top and
// is 100 high, so it ends at 380, ten units above the shaft frame at 390. A taller header moves
// the row but not the frame, so kShaftTop has to be raised with it.
constexpr float kHeaderHeight = 250;
constexpr float kShaftSize = 940;
constexpr float kShaftTop = 390;
constexpr float kToolBarHeight = 340;

// The depth bar: the deepest row against the next band's first row, filled by the band's progress.
void BuildDepthBar(Object& header, Games::MiningPopup& popup) {
  Object& bar = Object::CreateUI("depthBar", &header);
  // The shift of 40 makes room for the band's pill. In a header 1048 wide the bar runs from 244 to
  // 884, and the pill, from 36 to 236, ends 8 units before it.
  Placement::At({0.5f, 0}, {0.5f, 0}, {40, 34}).Size({640, 84}).Apply(*bar.Rect(), {0, 0});
  auto& back = bar.Add<engine::Image>();
  back.SetSprite(Sprites::Get("bar_back"));
  back.SetType(engine::ImageType::Sliced);
  Object& track = Object::CreateUI("track", &bar);
  track.Rect()->Stretch(7, 7, 7, 7);
  Object& fill = Object::CreateUI("depthFilldeImage", &track);
  fill.Rect()->Stretch();
  auto& fillImage = fill.Add<engine::Image>();
  fillImage.SetSprite(Sprites::Get("bar_fill_gold"));
  // Sliced keeps the fill's rounded ends in shape at any width, unlike the loading bar's Filled
  // image, which is cut off at its fill amount.
  fillImage.SetType(engine::ImageType::Sliced);
  fill.Add<forge::BarFill>();
  popup.depthFilldeImage = &fillImage;
  popup.currentLevelText = &kit::Label(bar, "currentLevelText", "", kit::Fill({20, 4, 20, 4}), 40);
  // The band number sits on a pill at the bar's left end.
  Object& band = kit::Panel(header, "band", Placement::At({0, 0}, {0, 0}, {36, 30}).Size({200, 92}));
  popup.mineLevelText = &kit::Label(band, "mineLevelText", "", kit::Fill(10), 44);
  popup.mineLevelText->SetColor(kit::palette::Gold);
}

void BuildHeader(Object& root, Games::MiningPopup& popup) {
  Object& header = kit::Panel(root, "header", kit::TopBand(kHeaderHeight, 16, 16));
  kit::Title(header, "title", "The Mine", kit::Top(20).Size({600, 84}));
  popup.rarityButton = &kit::InfoButton(header, "rarityButton", "Odds",
                                        Placement::At({0, 1}, {0, 1}, {24, -18}).Size({200, 104}));
  popup.closeButton =
      &kit::IconButton(header, "closeButton", "glyph_close",
                       Placement::At({1, 1}, {1, 1}, {-24, -18}).Size({104, 104}), ButtonColor::Danger);
  BuildDepthBar(header, popup);
}

void BuildOreCounters(Object& root, Games::MiningPopup& popup) {
  Object& row = Object::CreateUI("resources", &root);
  kit::TopBand(100, kHeaderHeight + 30, 40).Apply(*row.Rect(), {0, 0});
  const char* icons[] = {"ore_bronze", "ore_silver", "ore_gold"};
  for (int i = 0; i < 3; ++i) {
    // The centres fall at -310, 20 and 350: steps of 330 leave 60 between pills 270 wide, and the
    // 20 moves the whole row to the right.
    const float x = (static_cast<float>(i) - 1) * 330;
    engine::Text& count = kit::Pill(row, "ResourcesItemElementUI_" + std::to_string(i), icons[i], "0",
                                    Placement::At({0.5f, 0.5f}, {0.5f, 0.5f}, {x + 20, 0}).Size({270, 90}));
    // Pill returns the number's text, so the pill itself is reached as that text's parent, and the
    // icon is then found by its object name.
    Object& pill = *count.Owner().Parent();
    auto& item = pill.Add<Games::ResourcesItemElementUI>();
    item.countText = &count;
    item.iconImage = pill.Find("icon")->Get<engine::Image>();
    // The list's order is bronze, silver, gold, the same as the icons above.
    popup.resourcesItemElementUIs.push_back(&item);
  }
}

void BuildShaftFrame(Object& root, Games::MiningPopup& popup) {
  // The frame is 36 larger than the picture, and the picture is inset by 18 on each side, which
  // leaves exactly 940 x 940. It has to stay square, because the texture the shaft is filmed into
  // is square.
  Object& frame = kit::Inset(
      root, "shaftFrame",
      Placement::At({0.5f, 1}, {0.5f, 1}, {0, -kShaftTop}).Size({kShaftSize + 36, kShaftSize + 36}));
  Object& picture = Object::CreateUI("miningRenderImage", &frame);
  picture.Rect()->Stretch(18, 18, 18, 18);
  auto& image = picture.Add<engine::RawImage>();
  image.SetRaycastTarget(true);
  popup.miningRenderImage = &image;
}

// What BuildToolBar needs from a finished card. The pointers own nothing; the objects belong to
// the scene. `button` carries the choice between uses and ad, `selectView` the gold or neutral
// look, and the two switch independently.
struct ToolCard {
  Korvex::Core::UI::CustomSelectButton* button = nullptr;
  CustomSelectViews* selectView = nullptr;
  engine::Text* adsCount = nullptr;
  engine::Text* defaultCount = nullptr;
  Object* card = nullptr;
};

// A tool's card: its icon and name, the uses left, or the ad that tops it up once they are spent. The
// card turns gold while its tool is the selected one.
ToolCard BuildToolCard(Object& bar, std::string name, const char* icon, const char* label, float x,
                       bool adIcon) {
  ToolCard card;
  kit::KitButton& button = kit::NeutralButton(bar, std::move(name), "",
                                              Placement::At({0.5f, 1}, {0.5f, 1}, {x, -20}).Size({320, 240}));
  // The card's contents go on the button's face where it has one, and otherwise on the button
  // itself.
  Object& face = button.Face() ? button.Face()->Owner() : button.Owner();
  kit::Icon(face, "icon", icon, Placement::At({0.5f, 1}, {0.5f, 1}, {0, -10}).Size({100, 100}));
  kit::Label(face, "name", label, Placement::At({0.5f, 1}, {0.5f, 1}, {0, -108}).Size({290, 44}), 32);

  Object& uses = Object::CreateUI("uses", &face);
  Placement::At({0.5f, 0}, {0.5f, 0}, {0, 16}).Size({290, 62}).Apply(*uses.Rect(), {0, 0});
  card.defaultCount = &kit::Label(uses, "defaultCount", "", kit::Fill(), 44);

  // Takes the very same rectangle as `uses`, so the two must not show together; the select look
  // below switches between them.
  Object& ad = Object::CreateUI("ad", &face);
  Placement::At({0.5f, 0}, {0.5f, 0}, {0, 16}).Size({290, 62}).Apply(*ad.Rect(), {0, 0});
  auto& adBack = ad.Add<engine::Image>();
  adBack.SetSprite(Sprites::Get("pill"));
  adBack.SetType(engine::ImageType::Sliced);
  adBack.SetColor(kit::palette::Ad);
  adBack.SetRaycastTarget(false);
  // With `adIcon` the ad glyph is a sprite inside the text, which gets nearly the full width.
  // Without it the glyph is a separate icon from 14 to 68, and the text starts at 70 to clear it.
  if (adIcon) {
    card.adsCount = &kit::Label(ad, "adsCount", "", kit::Fill({10, 2, 10, 2}), 40);
    card.adsCount->SetSprites({Sprites::Get("glyph_ad")});
  } else {
    kit::Icon(ad, "adIcon", "glyph_ad", Placement::At({0, 0.5f}, {0, 0.5f}, {14, 0}).Size({54, 54}));
    card.adsCount = &kit::Label(ad, "adsCount", "", kit::Fill({70, 2, 10, 2}), 40);
  }

  // The button is selected while the tool has uses: the count shows, else the ad.
  auto& usesLook = button.Owner().Add<Korvex::Core::UI::ChangeActiveGameObject>();
  usesLook.activeObjects.push_back(&uses);
  usesLook.disableObjects.push_back(&ad);
  auto& usesViews = button.Owner().Add<CustomSelectViews>();
  usesViews.views.push_back(&usesLook);
  auto& select = button.Owner().Add<CustomSelectButton>();
  select.btn = &button;
  select.view = &usesViews;
  // Applied once both lists are filled, so that the card starts out showing its count, without the
  // ad over it.
  usesLook.ChangeSelect(true);

  // The selected tool's card is gold.
  Object& toolLook = Object::CreateUI("toolSelect", &button.Owner());
  toolLook.Rect()->Stretch();
  auto& color = toolLook.Add<forge::ButtonColorView>();
  color.button = &button;
  color.selectedColor = ButtonColor::Gold;
  color.deselectedColor = ButtonColor::Neutral;
  auto& toolViews = toolLook.Add<CustomSelectViews>();
  toolViews.views.push_back(&color);

  card.button = &select;
  card.selectView = &toolViews;
  card.card = &button.Owner();
  return card;
}

void BuildToolBar(Object& root) {
  // Three cards 320 wide at steps of 340 leave gaps of 20. They hang 20 below the bar's top and
  // are 240 high, so 80 of the 340 remain beneath them, just enough for the text lines, which
  // reach from 24 to 80.
  Object& bar = kit::Panel(root, "MineWorldFrameUI", kit::BottomBand(kToolBarHeight, 16, 16));
  auto& frame = bar.Add<Games::MineWorldFrameUI>();
  ToolCard pickaxe = BuildToolCard(bar, "pickaxeButton", "tool_pickaxe", "Pickaxe", -340, false);
  ToolCard drill = BuildToolCard(bar, "drillButton", "tool_drill", "Drill", 0, true);
  ToolCard gold = BuildToolCard(bar, "goldenPickaxeButton", "tool_gold_pickaxe", "Gold Pickaxe", 340, true);
  frame.pickaxeButton = pickaxe.button;
  frame.pickaxeCustomSelectView = pickaxe.selectView;
  frame.pickaxeAdsCountText = pickaxe.adsCount;
  frame.pickaxeDefaultCounText = pickaxe.defaultCount;
  frame.drillButton = drill.button;
  frame.drillCustomSelectView = drill.selectView;
  frame.drillAdsCountText = drill.adsCount;
  frame.drillDefaultCountText = drill.defaultCount;
  frame.goldenPickaxeButton = gold.button;
  frame.goldenPickaxeCustomSelectView = gold.selectView;
  frame.goldenPickaxeAdsCountText = gold.adsCount;
  frame.goldenPickaxeDefaultCountText = gold.defaultCount;
  // Under the pickaxe: when its next charge comes back; under the gold pickaxe: how deep the shaft goes.
  frame.nextPickaxeTimeText = &kit::Label(
      bar, "nextPickaxeTimeText", "", Placement::At({0.5f, 0}, {0.5f, 0}, {-340, 24}).Size({300, 56}), 38);
  frame.maxGeneratedDepthText = &kit::Label(bar, "maxGeneratedDepthText", "",
                                            Placement::At({0.5f, 0}, {0.5f, 0}, {0, 24}).Size({300, 56}), 38);
  frame.maxGeneratedDepthText->SetColor(kit::palette::Gold);
  // The mine's first hint shows the other tools, once the wing tab's mine button has been pressed.
  hud::AddPrerequisiteTutorial(*drill.card, hud::TutorialType::ToolMiningButton,
                               {hud::TutorialType::MiningButton});
}

}  // namespace

void BuildMiningPopup(Object& root) {
  root.SetName("MiningPopup");
  auto& popup = root.Add<Games::MiningPopup>();
  root.Rect()->Stretch();
  root.GetOrAdd<engine::CanvasGroup>();
  // The whole screen, notch included: it takes every tap beneath the mine.
  Object& ground = Object::CreateUI("ground", &root);
  // Negative insets push each edge 400 beyond the root. It is created before the other parts so
  // that it lies behind them.
  ground.Rect()->Stretch(-400, -400, -400, -400);
  ground.Add<engine::Image>().SetColor(kit::palette::Ground);
  BuildHeader(root, popup);
  BuildOreCounters(root, popup);
  BuildShaftFrame(root, popup);
  BuildToolBar(root);
  // The tool bar must be built by now, since its component is looked up in the tree. The argument
  // `true` includes inactive objects in the search.
  popup.mineWorldFrameUI = root.GetInChildren<Games::MineWorldFrameUI>(true);
}

void BuildMiningRarityPopup(Object& root) {
  root.SetName("MiningRarityPopup");
  auto& popup = root.Add<Games::MiningRarityPopup>();
  Object& panel = forge::PanelWithoutClose(root, "Mine odds", {940, 860});
  popup.closeButton = &forge::CloseButton(panel);
  kit::Label(panel, "caption", "Ore weights by depth band",
             Placement::At({0.5f, 1}, {0.5f, 1}, {0, -150}).Size({820, 56}), 36);
  popup.currentLevelText = &kit::Label(panel, "currentLevelText", "",
                                       Placement::At({0.5f, 1}, {0.5f, 1}, {40, -230}).Size({220, 64}), 44);
  popup.nextLevelText = &kit::Label(panel, "nextLevelText", "",
                                    Placement::At({0.82f, 1}, {0.5f, 1}, {0, -230}).Size({220, 64}), 44);
  popup.nextLevelText->SetColor(kit::palette::Go);
  // The rows start at 320, 470 and 620, and the last ends at 750 in a panel 860 high. The offsets
  // inside a row keep each rate within about 20 units of its level heading above.
  for (int i = 0; i < 3; ++i) {
    Object& row = kit::Inset(panel, "MiningRarityElementUI_" + std::to_string(i),
                             kit::TopBand(130, 320 + static_cast<float>(i) * 150, 40));
    auto& ui = row.Add<Games::MiningRarityElementUI>();
    // Each row starts with the bronze picture; the row's component holds the image, so the sprite
    // can be replaced.
    ui.rarityImage = &kit::Icon(row, "rarityImage", "ore_bronze",
                                Placement::At({0, 0.5f}, {0, 0.5f}, {20, 0}).Size({100, 100}));
    ui.nameRateText = &kit::Label(row, "nameRateText", "",
                                  Placement::At({0, 0.5f}, {0, 0.5f}, {130, 0}).Size({200, 64}), 40);
    ui.currentRateText = &kit::Label(row, "currentRateText", "",
                                     Placement::At({0.5f, 0.5f}, {0.5f, 0.5f}, {60, 0}).Size({220, 64}), 44);
    // A quarter turn makes the up glyph point sideways, from the current rate towards the next
    // one.
    kit::Icon(row, "arrow", "glyph_up", Placement::At({0.68f, 0.5f}, {0.5f, 0.5f}).Size({50, 50}))
        .GetTransform()
        .SetLocalRotation(-90);
    ui.nextRateText =
        &kit::Label(row, "nextRateText", "", Placement::At({0.84f, 0.5f}, {0.5f, 0.5f}).Size({220, 64}), 44);
    ui.nextRateText->SetColor(kit::palette::Go);
    popup.rarityElementUIList.push_back(&ui);
  }
}

// Has to run before BuildMiningWorld, which looks up the block and preview templates by name.
void RegisterMiningTemplates() {
  RegisterWorldTemplates();
  engine::Templates::RegisterUI("MiningPopup", BuildMiningPopup);
  engine::Templates::RegisterUI("MiningRarityPopup", BuildMiningRarityPopup);
}

}  // namespace scenes::mining
