#include <string>

#include "game/screens/fly_to/destination_point.h"
#include "game/screens/forge/boost_forge_button.h"
#include "game/screens/forge/experience_ui.h"
#include "game/screens/hud/player_resources_view.h"
#include "game/screens/tabs/custom_button.h"
#include "platform/canvas/image.h"
#include "platform/render/sprites.h"
#include "platform/render/ui_particle_system.h"
#include "platform/scene/template.h"
#include "scenes/forge/bar_fill.h"
#include "scenes/forge/button_color_view.h"
#include "scenes/forge/forge_level_lock.h"
#include "scenes/forge/forge_templates.h"
#include "scenes/hud/overlay_layers.h"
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
using Korvex::Core::UI::CustomSelectViews;

namespace {

constexpr float kRowY = -36;
constexpr float kSideButtonX = 330;
constexpr Vec2 kSideButtonSize{140, 140};
constexpr Vec2 kChestSize{190, 190};

Object& Holder(Object& parent, std::string name, const Placement& at, Vec2 size) {
  Object& o = Object::CreateUI(std::move(name), &parent);
  at.Apply(*o.Rect(), size);
  return o;
}

// A one-shot burst of `sprite` that flies out and fades.
engine::UIParticleSystem& Burst(Object& parent, std::string name, std::string_view sprite, int count,
                                float speed, float gravity) {
  Object& o = Object::CreateUI(std::move(name), &parent);
  auto& fx = o.Add<engine::UIParticleSystem>();
  engine::ParticleSettings& s = fx.Settings();
  s.looping = false;
  s.playOnAwake = false;
  s.duration = 0.6f;
  s.rateOverTime = 0;
  s.bursts = {{0, count}};
  s.maxParticles = count;
  s.startLifetime = {0.45f, 0.7f};
  s.startSpeed = {speed * 0.6f, speed};
  s.startSize = {34, 52};
  s.startRotation = {-30, 30};
  s.gravity = {0, gravity};
  s.shape = engine::EmitShape::Cone;
  s.arc = 70;
  s.radius = 20;
  s.sprite = Sprites::Get(sprite);
  fx.SetRaycastTarget(false);
  return fx;
}

void BuildExperienceBar(Object& panel) {
  Object& bar = Holder(panel, "ExperienceUI", kit::Top(20).Move({-10, 0}), {780, 72});
  auto& back = bar.Add<engine::Image>();
  back.SetSprite(Sprites::Get("bar_back"));
  back.SetType(engine::ImageType::Sliced);
  auto& ui = bar.Add<Games::ExperienceUI>();
  auto& button = bar.Add<Games::CustomButton>();
  button.baseScale = 1;
  button.maxScale = 0.92f;
  ui.levelButton = &button;

  Object& track = Object::CreateUI("track", &bar);
  track.Rect()->Stretch(112, 7, 7, 7);
  Object& fill = Object::CreateUI("lootExpImage", &track);
  fill.Rect()->Stretch();
  auto& fillImage = fill.Add<engine::Image>();
  fillImage.SetSprite(Sprites::Get("bar_fill_gold"));
  fillImage.SetType(engine::ImageType::Sliced);
  fillImage.SetRaycastTarget(false);
  fill.Add<BarFill>();
  ui.lootExpImage = &fillImage;
  ui.lootExpText = &kit::Label(track, "lootExpText", "", kit::Fill({8, 0, 8, 2}), 40);

  // The level sits in a gold badge over the bar's left end; it shines while the level can be completed.
  Object& badge = Holder(bar, "levelBadge", Placement::At({0, 0.5f}, {0, 0.5f}, {-6, 0}), {124, 92});
  auto& badgeImage = badge.Add<engine::Image>();
  badgeImage.SetSprite(Sprites::Get("button_gold"));
  badgeImage.SetType(engine::ImageType::Sliced);
  badgeImage.SetRaycastTarget(false);
  ui.levelRarityText = &kit::Label(badge, "levelRarityText", "", kit::Fill({6, 6, 6, 4}), 36);
  Object& shine = Object::CreateUI("shine", &bar);
  shine.Rect()->Stretch();
  kit::Icon(shine, "star", "glyph_star", Placement::At({0, 1}, {0.5f, 0.5f}, {112, -4}).Size({56, 56}));
  kit::Icon(shine, "arrow", "glyph_up", Placement::At({1, 0.5f}, {0.5f, 0.5f}, {-30, 0}).Size({52, 52}));
  auto& shineLook = bar.Add<ChangeActiveGameObject>();
  shineLook.activeObjects.push_back(&shine);
  auto& views = bar.Add<CustomSelectViews>();
  views.views.push_back(&shineLook);
  ui.customSelectViews = &views;
  shine.SetActive(false);

  engine::Text& boost = kit::Label(bar, "boostAmountText", "",
                                   Placement::At({1, 0.5f}, {0, 0.5f}, {10, 0}).Size({110, 56}), 34);
  boost.SetColor(kit::palette::Gold);
  ui.boostAmountText = &boost;
  boost.Owner().SetActive(false);
}

void BuildBoostButton(Object& panel) {
  Object& holder = Holder(panel, "BoostForgeButton", kit::Center({-kSideButtonX, kRowY}), kSideButtonSize);
  auto& boost = holder.Add<Games::BoostForgeButton>();
  kit::KitButton& button =
      kit::IconButton(holder, "boostButton", "glyph_boost", kit::Fill(), ButtonColor::Info);
  boost.myButton = &SelectButton(button, ButtonColor::Neutral, ButtonColor::Info);
  // While the boost runs, the time left sits on the button's top; otherwise a badge says an ad pays for it.
  Object& active = Object::CreateUI("activeStateRoot", &button.Owner());
  active.Rect()->Stretch();
  boost.remainingTimeText = &kit::Pill(active, "remainingTime", "glyph_boost", "",
                                       Placement::At({0.5f, 1}, {0.5f, 0.5f}, {8, 0}).Size({170, 52}));
  boost.activeStateRoot = &active;
  Object& inactive = Object::CreateUI("inactiveStateRoot", &button.Owner());
  inactive.Rect()->Stretch();
  kit::Icon(inactive, "adBadge", "glyph_ad", Placement::At({1, 1}, {0.5f, 0.5f}, {-12, -12}).Size({56, 56}));
  boost.inactiveStateRoot = &inactive;
  boost.boostInfoText = &kit::Label(button.Owner(), "boostInfoText", "",
                                    Placement::At({0.5f, 0}, {0.5f, 1}, {0, -4}).Size({240, 80}), 30);
  boost.boostInfoText->SetLineSpacing(0.8f);
}

void BuildAutoButton(Object& panel) {
  Object& holder = Holder(panel, "AutoForgeButton", kit::Center({kSideButtonX, kRowY}), kSideButtonSize);
  auto& autoButton = holder.Add<Games::AutoForgeButton>();
  kit::KitButton& button =
      kit::IconButton(holder, "autoButton", "glyph_auto", kit::Fill(), ButtonColor::Neutral);
  autoButton.myButton = &SelectButton(button, ButtonColor::Go, ButtonColor::Neutral);
  kit::Label(button.Owner(), "caption", "Auto", Placement::At({0.5f, 0}, {0.5f, 1}, {0, -4}).Size({200, 48}),
             34);
  auto& lock = button.Owner().Add<ForgeLevelLock>();
  lock.lock = &kit::Lock(button.Owner());
  lock.levelCanUse = autoButton._levelCanUse;
  // The pointing hand rests over the button's top right corner.
  autoButton.tutorialHandleObject = &kit::Icon(holder, "tutorialHand", "glyph_point",
                                               Placement::At({1, 1}, {0.5f, 0}, {-16, -28}).Size({80, 80}))
                                         .Owner();
  // That hand is also the mark of the auto button's hint.
  hud::AddLevelTutorial(button.Owner(), {{hud::TutorialType::AutoButton, autoButton._levelCanUse}},
                        autoButton.tutorialHandleObject.Get());
}

// The bricks left, on the chest's foot, where the bricks of a reward land. It lets taps through to the
// chest.
void BuildBrickCounter(Object& panel) {
  engine::Text& text =
      kit::Pill(panel, "brickCount", "brick", "", kit::Center({12, kRowY - 100}).Size({190, 60}));
  Object& pill = *text.Owner().Parent();
  pill.SetActive(false);
  auto& view = pill.Add<Games::PlayerResourcesView>();
  view.type = Games::PlayerResourcesType::Brick;
  view.playerCurrencyTxt = &text;
  // The counter's text draws the brick at its head.
  pill.Find("icon")->SetActive(false);
  text.Owner().Rect()->Stretch(12, 2, 12, 0);
  text.SetSprites({Sprites::Get("brick")});
  pill.SetActive(true);
  hud::AddFlyDestination(pill, Games::DestinationType::None);
}

}  // namespace

Games::ForgeUI& BuildForgePanel(Object& parent) {
  Object& panel = Object::CreateUI("ForgePanel", &parent);
  panel.Rect()->Stretch();
  auto& back = panel.Add<engine::Image>();
  back.SetSprite(Sprites::Get("panel"));
  back.SetType(engine::ImageType::Sliced);
  back.SetRaycastTarget(false);
  auto& forge = panel.Add<Games::ForgeUI>();
  forge.cardTemplate = engine::Templates::Find(kCardTemplate);

  BuildExperienceBar(panel);
  BuildBoostButton(panel);

  // The chest: a button that shows the chest while the forge is idle. While it is busy the chest's place
  // holds the shaking chest and then the pending cards, which lie over it and take the taps.
  Object& loot = Holder(panel, "LootForgeButton", kit::Center({0, kRowY}), kChestSize);
  auto& lootButton = loot.Add<Games::CustomButton>();
  lootButton.baseScale = 1;
  lootButton.maxScale = 0.92f;
  // The button's own clear area keeps the taps on the shaking chest, which the idle chest's hiding
  // would otherwise let fall through: the forge hears them and starts nothing while it runs.
  Object& tapArea = Object::CreateUI("tapArea", &loot);
  tapArea.Rect()->Stretch();
  tapArea.Add<engine::Image>().SetColor(engine::Color::Clear());
  // The chest itself takes the taps for the button it sits on.
  engine::Image& chestImage = kit::Icon(loot, "chestIcon", "glyph_chest", kit::Fill());
  chestImage.SetRaycastTarget(true);
  lootButton.SetTargetGraphic(&chestImage);
  Object& chestIcon = chestImage.Owner();
  auto& loot_ = loot.Add<Games::LootForgeButton>();
  loot_.myButton = &SwitchButton(lootButton, nullptr, &chestIcon);
  forge.lootForgeButton = &loot_;
  // A new player's first tap.
  hud::AddTutorial(loot, hud::TutorialType::LootButton);

  Object& chest = kit::Icon(panel, "chest", "glyph_chest", kit::Center({0, kRowY}).Size(kChestSize)).Owner();
  chest.SetActive(false);
  forge.chest = &chest;
  BuildBrickCounter(panel);
  Object& effects = Holder(panel, "effects", kit::Center({0, kRowY + 20}), {0, 0});
  forge.chestOpenEffect = &Burst(effects, "chestOpenEffect", "fx_loot_orb", 14, 520, -900);
  forge.coinEffect = &Burst(effects, "coinEffect", "fx_coin", 6, 420, -1200);

  Object& cards = Holder(panel, "cards", kit::Center({0, kRowY}), kCardSize);
  forge.parentLstItem = &cards;

  BuildAutoButton(panel);
  forge.autoForgeButton = panel.Find("AutoForgeButton")->Get<Games::AutoForgeButton>();
  return forge;
}

void BuildItemLootCard(Object& root) {
  root.SetName("ItemLootElementUI");
  kit::Placement::At({0.5f, 0.5f}, {0.5f, 0.5f}).Apply(*root.Rect(), kCardSize);
  auto& card = root.Add<Games::ItemLootElementUI>();
  kit::ItemSlot& cell = kit::ItemCell(root, "cell", kit::Fill());
  cell.Frame()->SetSprite(Sprites::Get("frame_empty"));
  card.bgRarityImage = cell.Frame();
  card.itemImage = cell.IconImage();
  card.levelText = cell.LevelText();
  card.myButton = cell.GetButton();
  card.placeholderImage = &kit::Icon(cell.Owner(), "placeholder", "glyph_chest_open", kit::Fill(30));
  card.notifyObject = &kit::RedDot(cell.Owner(), "notify");
}

}  // namespace scenes::forge
