#include "scenes/scenes.h"

#include "scenes/framework/overlay_templates.h"

#include "platform/scene/template.h"
#include "platform/scene/world.h"
#include "scenes/battle/arena/arena_templates.h"
#include "scenes/battle/units/unit_templates.h"
#include "scenes/kit/kit_item_popup.h"
#include "scenes/kit/kit_pass_popup.h"
#include "scenes/kit/kit_showcase.h"
#include "scenes/kit/text_style.h"

namespace scenes {

void RegisterAll() {
  // Adding the font again gives the same font, so a second run of the app's start-up is harmless.
  kit::SetUpFont();
  RegisterOverlayTemplates();
  battle::RegisterUnitTemplates();
  battle::RegisterArenaTemplates();
  engine::Templates::RegisterUI("KitItemPopup", kit::BuildKitItemPopup);
  engine::Templates::RegisterUI("KitPassPopup", kit::BuildKitPassPopup);
  engine::World::RegisterScene(kit::kShowcaseScene, kit::BuildKitShowcase);
}

const char* FirstScene() { return kit::kShowcaseScene; }
const char* MainScene() { return kit::kShowcaseScene; }

}  // namespace scenes
