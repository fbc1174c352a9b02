#include "scenes/main/main_scene.h"

#include <string>

#include "game/battle/controller/battle_controller.h"
#include "game/data/ads/ads_rule_custom_devar.h"
#include "game/data/ads/log_cpagg_ads.h"
#include "game/data/boost/boost_controller.h"
#include "game/data/equipment/equiment_controller.h"
#include "game/data/forge/forge_controller.h"
#include "game/data/game/game_manager.h"
#include "game/data/game/user.h"
#include "game/data/inventory/inventory_controller.h"
#include "game/data/mastery/mastery_controller.h"
#include "game/data/mastery/mastery_manager.h"
#include "game/data/pets/pet_controller.h"
#include "game/data/power/player_power_controller.h"
#include "game/data/tutorial/tutorial_step.h"
#include "game/data/utils/executors.h"
#include "game/data/wings/wing_controller.h"
#include "game/mining/mining_controller.h"
#include "game/screens/finders/camera_ctrl.h"
#include "game/screens/finders/field_camera.h"
#include "game/screens/tabs/game_play_screen.h"
#include "platform/render/camera.h"
#include "scenes/battle/arena/arena_templates.h"
#include "scenes/battle/arena/battle_scene.h"
#include "scenes/dungeon/dungeon_views.h"
#include "scenes/forge/forge_templates.h"
#include "scenes/hud/hud_layout.h"
#include "scenes/hud/inventory_view.h"
#include "scenes/hud/overlay_layers.h"
#include "scenes/hud/red_dot_marks.h"
#include "scenes/hud/top_bar_view.h"
#include "scenes/hud/tutorial_marks.h"
#include "scenes/kit/kit.h"
#include "scenes/mining/mining_templates.h"
#include "scenes/overlays/battle_overlays.h"
#include "scenes/pets/pet_templates.h"
#include "scenes/popups/popup_templates.h"
#include "scenes/screens/tabs/tab_screens.h"

namespace scenes {

using engine::Object;

namespace {

// One object per controller, named after it, under `parent`.
template <typename T>
T& Controller(Object& parent, std::string name) {
  return Object::Create(std::move(name), &parent).Add<T>();
}

// Placed in the scene, not made on demand, so that each is set up before the game manager announces the
// start and hears it.
void BuildControllers() {
  Object& controllers = Object::Create("Controllers");
  Controller<Games::ForgeController>(controllers, "ForgeController");
  Controller<Games::InventoryController>(controllers, "InventoryController");
  Controller<Games::EquimentController>(controllers, "EquimentController");
  Controller<Games::BoostController>(controllers, "BoostController");
  Controller<Games::PlayerPowerController>(controllers, "PlayerPowerController");
  Controller<Games::PetController>(controllers, "PetController");
  Controller<Games::WingController>(controllers, "WingController");
  Controller<Games::MiningController>(controllers, "MiningController");
  Controller<Games::MasteryManager>(controllers, "MasteryManager");
  Controller<Games::MasteryController>(controllers, "MasteryController");
  Controller<Games::Scripts::Tutorial::TutorialController>(controllers, "TutorialController");
  Controller<Games::LogCPAGGAds>(controllers, "LogCPAGGAds");
  Controller<Games::AdsRuleCustomDevar>(controllers, "AdsRuleCustomDevar");
  Controller<Games::Scripts::Utils::Executors>(controllers, "Executors");
}

// The forge's band at the foot of the gameplay tab's view, on the tab bar, under the inventory.
void PlaceForge(Object& gameplayView) {
  Object& band = Object::CreateUI("Forge", &gameplayView);
  kit::BottomBand(hud::kForgeHeight, kit::kTabBarHeight - 6, 8).Apply(*band.Rect(), {0, 0});
  forge::BuildForgePanel(band);
}

// What the tabs promise: a lock until the feature opens, a red dot while something waits there, and the
// landing place of the rewards that belong there.
void MarkTabs(Object& tabs) {
  using Games::DestinationType;
  using Games::FeatureUnlockByType;
  using Games::HandleNotifyType;
  Object& dungeons = *tabs.Find("Tabs/DungeonScreen");
  // The dot waits while the tab is locked and while the tab's hint points at it; the hint leads to each
  // dungeon as it opens.
  Games::NotifyUIHandler* dungeonDot = nullptr;
  Object& dungeonDotMark = hud::AddHideableRedDot(
      dungeons, {HandleNotifyType::CanPlayFreeDungeonDragon, HandleNotifyType::CanPlayFreeDungeonZombie},
      &dungeonDot);
  hud::AddFeatureLock(dungeons, {FeatureUnlockByType::ByChapter, 3}, &dungeonDotMark);
  dungeonDot->tutorialLevelHandle = &hud::AddLevelTutorial(
      dungeons,
      {{hud::TutorialType::NavDungeonDragonButton, 3}, {hud::TutorialType::NavDungeonZombieButton, 4}},
      nullptr, &hud::kMarkOnTab);
  hud::AddFlyDestination(dungeons, DestinationType::RwDungeon);
  Object& wings = *tabs.Find("Tabs/WingCraftScreen");
  hud::AddFeatureLock(wings, {FeatureUnlockByType::ByChapter, 5});
  hud::AddRedDot(wings, {HandleNotifyType::CanMining});
  hud::AddFlyDestination(wings, DestinationType::RwMining);
  pets::MarkPetTab(*tabs.Find("Tabs/CompanionScreen"));
}

// The battle camera is the gameplay camera of canvas effects, and it keeps the whole arena in the field.
void FrameTheFight(Games::BattleController& battle, Object& field) {
  Object* cameraObject = battle.Owner().Parent()->Find("BattleArena/BattleCamera");
  engine::Camera* camera = cameraObject ? cameraObject->Get<engine::Camera>() : nullptr;
  if (!camera) return;
  cameraObject->Add<Games::CameraCtrl>().gameplayCamera = camera;
  auto& framing = cameraObject->Add<Games::FieldCamera>();
  framing.camera = camera;
  framing.field = &field;
  framing.arena = {-battle::kFieldWidth / 2, battle::kFieldBottom, battle::kFieldWidth,
                   battle::kFieldTop - battle::kFieldBottom};
  framing.Fit();
}

}  // namespace

void BuildMainScene() {
  Object& screen = kit::ScreenCanvas("MainScreen");
  BuildControllers();
  // The fight shows through the screen's upper part and goes on behind every tab.
  Games::BattleController& battle = battle::BuildCampaignBattle();
  // The overlays over the fight sit beside the tab views, not in them, so that hiding every view keeps
  // the dungeon's exit; they come before the views, so that another tab's screen covers them. The field
  // ends on the inventory's top edge.
  Object& field = overlays::BuildBattleOverlays(screen, hud::kFieldBottom, hud::kTopBarHeight);
  FrameTheFight(battle, field);
  // The mine's shaft lies beside the arena, filmed by its own camera for the mining popup.
  mining::BuildMiningWorld();
  Object& tabs = screens::BuildTabScreens(screen);
  // The gameplay tab's view holds the inventory and, under it, the forge.
  MarkTabs(tabs);
  Object& gameplayView = *tabs.Find("views/GamePlayScreenView");
  PlaceForge(gameplayView);
  hud::BuildInventoryPanel(gameplayView);
  // Over the field, on the gameplay tab only: the flying chest and the mastery button at the field's edge.
  popups::BuildFlyingChest(gameplayView, hud::kFieldBottom, hud::kTopBarHeight);
  popups::BuildMasteryButton(gameplayView, *gameplayView.Get<Games::GamePlayScreen>(), hud::kTopBarHeight);
  dungeon::BuildDungeonScreen(*tabs.Find("views/DungeonScreenView"));
  pets::BuildPetScreen(*tabs.Find("views/CompanionScreenView"));
  // The top bar stays above every tab (it switches its counter by tab); the overlay layers come last, in
  // front of everything.
  hud::BuildTopBar(screen);
  hud::BuildOverlayLayers(screen);
  // The user's start check runs as it is set up, before the game manager's first frame.
  Object& game = Object::Create("GameManager");
  game.Add<Games::GameManager>();
  game.Add<Games::User>();
}

}  // namespace scenes
