#include "game/screens/fly_to/item_move_to_destination_spawner.h"

#include <algorithm>

#include "core/kx_pool.h"
#include "game/screens/fly_to/destination_point.h"
#include "game/screens/fly_to/item_move_spawner.h"

namespace Games {

namespace {
// The spawner placed in the scene; none is made on demand, since one without rows flies nothing.
ItemMoveToDestinationSpawner* Placed() { return ItemMoveToDestinationSpawner::Existing(); }
}  // namespace

void ItemMoveToDestinationSpawner::SpawnItems(SpawnItemType type, engine::Vec3 startPos) {
  if (ItemMoveToDestinationSpawner* spawner = Placed()) spawner->_SpawnItems(type, startPos);
}

void ItemMoveToDestinationSpawner::SpawnItems(const engine::Template* itemPrefab, DestinationType type,
                                              engine::Vec3 startPos) {
  if (ItemMoveToDestinationSpawner* spawner = Placed()) spawner->_SpawnItems(itemPrefab, type, startPos);
}

void ItemMoveToDestinationSpawner::_SpawnItems(SpawnItemType type, engine::Vec3 startPos) {
  auto row = std::find_if(spawnItemInfos.begin(), spawnItemInfos.end(),
                          [type](const NeedSpawnItemInfo& info) { return info.itemType == type; });
  if (row == spawnItemInfos.end()) return;
  _SpawnItems(row->itemPrefab, row->destinationType, startPos);
}

void ItemMoveToDestinationSpawner::_SpawnItems(const engine::Template* itemPrefab, DestinationType type,
                                               engine::Vec3 startPos) {
  // Without a place to land the reward is still granted by the caller; nothing is spawned for it.
  if (!itemPrefab || !DestinationPoint::HasDestination(type)) return;
  auto* spawner = Korvex::Core::KXPool::Spawn<ItemMoveSpawner>(spawnerPrefab, contentHolder.Get(), false);
  if (!spawner) return;
  engine::Transform& t = spawner->GetTransform();
  t.SetPosition(startPos);
  engine::Vec3 local = t.LocalPosition();
  t.SetLocalPosition(engine::Vec3(local.x, local.y, 0));
  spawner->SpawnItems(itemPrefab, type);
}

}  // namespace Games
