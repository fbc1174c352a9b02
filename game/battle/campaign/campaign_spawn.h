// Populates a campaign fight: swaps the map when the level enters a new band, lays a shuffled grid of enemy
// spawn points over the upper half of its rectangle, spawns the wave's melee and then ranged enemies one a
// frame with their sheet stats and looks, and places the hero at the map's spawn point. Every unit stands on
// a walkable point that the hero's spawn point can reach, so no unit starts shut away from the fight.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "game/battle/campaign/so_campaign_data.h"
#include "game/battle/scene/spawn_grid.h"
#include "game/battle/wave_data.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"
#include "platform/scene/signal.h"
#include "platform/scene/template.h"

namespace Games {

class BaseCharacter;
class MainMap;

class CampaignSpawn : public engine::Component {
 public:
  float radiusSpawnEnemyMin = 1;
  engine::Vec2 spawnRectSize{8, 8};
  // Columns (x) and rows (y) of the spawn grid.
  glm::ivec2 gridDivisions{4, 4};
  engine::Ref<engine::Object> mapSpawnParentPoint;

  // Raised when a wave that spawned at least one enemy has spawned them all, so that a wave whose enemies
  // all died while others were still arriving is decided then.
  engine::Signal<> OnSpawnedAll;

  bool IsSpawnEnemyAll() const { return _isSpawnEnemyAll; }
  // The map on the field, spawning the first band's map when none is.
  MainMap* CurrentMap();
  const MapCampaignVisualConfig* CurrentMapCampaignVisualConfig() const { return _mapCampaignVisualConfig; }
  const std::vector<engine::Vec3>& SpawnPoints() const { return _grid.Points(); }

  // Swaps in the map of the level's band; the map already in use stays.
  void SpawnMap(int currentLevel);
  // Starts the wave: a new grid around the spawner, then the enemies over the following frames.
  void SpawnEnemyCoroutine();
  void StopSpawn();
  // `pos` is not used: the hero stands at the map's spawn point.
  BaseCharacter* SpawnPlayerUnit(engine::Object* pos);
  BaseCharacter* SpawnEnemy(WaveData::EnemyNameType enemyNameType);

  void GenerateSpawnGrid(engine::Vec3 center);
  engine::Vec3 GetRandomRectPositionAround(engine::Vec3 center);
  engine::Vec3 ResolvePlayerSpawnPosition();

 private:
  engine::Routine SpawnEnemiesCoroutine();
  engine::Routine SpawnEnemiesOfType(int count, WaveData::EnemyNameType enemyUnitType);
  SpawnArea Area() const { return {spawnRectSize, gridDivisions, radiusSpawnEnemyMin}; }
  // Where the hero's side of the field is reached from.
  engine::Vec2 ReachableFrom();
  // Enemies stand on walkable points, above the spawner, that the hero's side reaches.
  SpawnGrid::Placement ReachablePlacement(engine::Vec3 center);

  engine::RoutineHandle _spawnCts;
  SOCampaignData* _campaignEventEnemy = nullptr;
  bool _isSpawnEnemyAll = false;
  int _spawnedThisWave = 0;
  SpawnGrid _grid;
  engine::Ref<MainMap> _currentMap;
  const MapCampaignVisualConfig* _mapCampaignVisualConfig = nullptr;
  float _playerSpawnRadius = 0.5f;
};

}  // namespace Games
