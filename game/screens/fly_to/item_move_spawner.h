// One flight of reward icons: they pop out around the spawner, pause, and fly in a straight line to a
// destination, on the game's scaled time. The spawner goes back to its pool 3 s after its last icon.
#pragma once

#include "game/screens/fly_to/flight_tuning.h"
#include "game/screens/fly_to/spawn_item_type.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "platform/scene/template.h"

namespace Games {

class ItemMoveSpawner : public engine::Component, public FlightTuning {
 public:
  int spawnCount = 0;

  // Flies `spawnCount` icons to the point of `type` registered last. With no such point nothing flies and
  // the spawner goes straight back to its pool.
  void SpawnItems(const engine::Template* itemPrefab, DestinationType type);

 private:
  engine::Routine IESpawnItems(const engine::Template* itemPrefab, engine::Vec3 destination);
  void SpawnItem(const engine::Template* itemPrefab, engine::Vec3 destination);
};

}  // namespace Games
