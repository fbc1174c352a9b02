/*
 * Registers the game's UI templates and its scenes by name, and names the scene to open first and
 * the main one. RegisterAll calls the register function of each group of views and adds two kit
 * popups and the three scenes itself. It has to run before anything looks up a template or a scene
 * by name.
 */
#include "scenes/scenes.h"

#include "scenes/framework/overlay_templates.h"

#include "platform/scene/template.h"
#include "platform/scene/world.h"
#include "scenes/battle/arena/arena_templates.h"
#include "scenes/battle/dungeon/dungeon_modes.h"
#include "scenes/battle/units/unit_templates.h"
#include "scenes/dungeon/dungeon_views.h"
#include "scenes/forge/forge_templates.h"
#include "scenes/hud/fly_to_templates.h"
#include "scenes/kit/kit_item_popup.h"
#include "scenes/kit/kit_pass_popup.h"
#include "scenes/kit/kit_showcase.h"
#include "scenes/kit/text_style.h"
#include "scenes/loading/loading_screen.h"
#include "scenes/main/main_scene.h"
#include "scenes/mining/mining_templates.h"
#include "scenes/overlays/battle_overlays.h"
#include "scenes/pets/pet_templates.h"
#include "scenes/popups/popup_templates.h"
#include "scenes/screens/battle_pass/battle_pass_popup_view.h"
#include "scenes/screens/offer/weapon_offer_popup_view.h"
#include "scenes/screens/tabs/tab_screens.h"
#include "scenes/wings/wing_screen_view.h"

namespace scenes {

void RegisterAll() {
  // Adding the font again gives the same font, so a second run of the app's start-up is harmless.
  kit::SetUpFont();
  // The templates come after the font because their builders create texts.
  RegisterOverlayTemplates();
  battle::RegisterUnitTemplates();
  battle::RegisterArenaTemplates();
  battle::RegisterDungeonTemplates();
  screens::RegisterTabScreens();
  // These two kit popups are registered here by their builders, under names that lookups must
  // repeat exactly.
  engine::Templates::RegisterUI("KitItemPopup", kit::BuildKitItemPopup);
  engine::Templates::RegisterUI("KitPassPopup", kit::BuildKitPassPopup);
  forge::RegisterForgeTemplates();
  dungeon::RegisterDungeonPopups();
  hud::RegisterFlyToTemplates();
  overlays::RegisterBattleOverlayTemplates();
  mining::RegisterMiningTemplates();
  wings::RegisterWingTemplates();
  popups::RegisterPopupTemplates();
  screens::RegisterBattlePassTemplates();
  screens::RegisterWeaponOfferTemplates();
  pets::RegisterPetTemplates();
  // The kit's showcase stays registered for its own scenarios.
  engine::World::RegisterScene(kit::kShowcaseScene, kit::BuildKitShowcase);
  // The scenes come after the templates, so a scene's builder can count on finding them.
  engine::World::RegisterScene(kLoadingScene, BuildLoadingScene);
  engine::World::RegisterScene(kMainScene, BuildMainScene);
}

// Returns the same constant the scene was registered under, so the name and the registration
// cannot drift apart.
const char* FirstScene() { return kLoadingScene; }
const char* MainScene() { return kMainScene; }

}  // namespace scenes
