// The scene's door for reward icons: each kind of reward has a row naming its icon and the kind of place
// it flies to. Reward granting calls SpawnItems just before it grants, and relies on it returning.
#pragma once

#include <vector>

#include "core/mono_singleton.h"
#include "game/screens/fly_to/spawn_item_type.h"
#include "platform/base/math.h"
#include "platform/scene/object.h"
#include "platform/scene/template.h"

namespace Games {

struct NeedSpawnItemInfo {
  SpawnItemType itemType = SpawnItemType::RwBrick;
  const engine::Template* itemPrefab = nullptr;
  DestinationType destinationType = DestinationType::None;
};

class ItemMoveToDestinationSpawner : public Korvex::Core::MonoSingleton<ItemMoveToDestinationSpawner> {
 public:
  std::vector<NeedSpawnItemInfo> spawnItemInfos;
  // The ItemMoveSpawner template, and the parent of its clones.
  const engine::Template* spawnerPrefab = nullptr;
  engine::Ref<engine::Object> contentHolder;

  // Flies the icons of the first row of `type` from `startPos` (canvas world coordinates) to the point
  // of the row's destination type enabled last. Nothing flies without a spawner in the scene, without a
  // row, or without an enabled destination.
  static void SpawnItems(SpawnItemType type, engine::Vec3 startPos = {0, 0, 0});
  // Flies `itemPrefab` icons to the point of `type` enabled last.
  static void SpawnItems(const engine::Template* itemPrefab, DestinationType type, engine::Vec3 startPos);

  void _SpawnItems(SpawnItemType type, engine::Vec3 startPos);
  void _SpawnItems(const engine::Template* itemPrefab, DestinationType type, engine::Vec3 startPos);
};

}  // namespace Games
