#include "scenes/main/main_scene.h"

#include <string>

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
#include "scenes/battle/arena/battle_scene.h"
#include "scenes/forge/forge_templates.h"
#include "scenes/hud/hud_layout.h"
#include "scenes/hud/inventory_view.h"
#include "scenes/hud/overlay_layers.h"
#include "scenes/hud/top_bar_view.h"
#include "scenes/kit/kit.h"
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
  Controller<Games::MasteryManager>(controllers, "MasteryManager");
  Controller<Games::MasteryController>(controllers, "MasteryController");
  Controller<Games::Scripts::Tutorial::TutorialController>(controllers, "TutorialController");
  Controller<Games::LogCPAGGAds>(controllers, "LogCPAGGAds");
  Controller<Games::AdsRuleCustomDevar>(controllers, "AdsRuleCustomDevar");
  Controller<Games::Scripts::Utils::Executors>(controllers, "Executors");
}

// The forge's band of the main screen, on the tab bar, under the inventory.
void PlaceForge(Object& screen) {
  Object& band = Object::CreateUI("Forge", &screen);
  kit::BottomBand(hud::kForgeHeight, kit::kTabBarHeight - 6, 8).Apply(*band.Rect(), {0, 0});
  forge::BuildForgePanel(band);
}

}  // namespace

void BuildMainScene() {
  Object& screen = kit::ScreenCanvas("MainScreen");
  BuildControllers();
  // The fight shows through the screen's upper part and goes on behind every tab, so the screen has no
  // backdrop of its own.
  battle::BuildCampaignBattle();
  Object& tabs = screens::BuildTabScreens(screen);
  // The forge and the inventory are the gameplay tab's view.
  Object& gameplay = *tabs.Find("views/GamePlayScreenView");
  PlaceForge(gameplay);

  // The main screen's own pieces. The top bar stays above every tab (it switches its counter by tab); the
  // inventory belongs to the gameplay tab's view; the overlay layers stay last, in front of every tab.
  hud::BuildTopBar(screen);
  hud::BuildInventoryPanel(gameplay);
  hud::BuildOverlayLayers(screen);

  // The user's start check runs as it is set up, before the game manager's first frame.
  Object& game = Object::Create("GameManager");
  game.Add<Games::GameManager>();
  game.Add<Games::User>();
}

}  // namespace scenes
