#include "scenes/scenes.h"

#include "platform/scene/world.h"
#include "scenes/kit/kit_showcase.h"

namespace scenes {

void RegisterAll() { engine::World::RegisterScene(kit::kShowcaseScene, kit::BuildKitShowcase); }

const char* FirstScene() { return kit::kShowcaseScene; }
const char* MainScene() { return kit::kShowcaseScene; }

}  // namespace scenes
