// Populates a dungeon fight: lays a shuffled grid of spawn points over the upper half of its rectangle,
// releases the timed groups of the dungeon's first wave, one enemy a frame, with the dungeon's stats grown
// by the progress reached, and places the hero. The two dungeons differ only in their type and a log line.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "game/battle/battle_type.h"
#include "game/battle/scene/spawn_grid.h"
#include "game/battle/wave_data.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"
#include "platform/scene/signal.h"

namespace Games {

class BaseCharacter;
class SODungeonData;

class DungeonSpawn : public engine::Component {
 public:
  float radiusSpawnEnemyMin = 1;
  engine::Vec2 spawnRectSize{8, 8};
  // Columns (x) and rows (y) of the spawn grid.
  glm::ivec2 gridDivisions{4, 4};
  // May be absent: the hero then stands 1 unit below the position it is given.
  engine::Ref<engine::Object> playerSpawnPoint;
  float playerSpawnRadius = 0.5f;

  // Raised when the last group has been released, so that a fight whose enemies all died as they arrived
  // is decided then.
  engine::Signal<> OnSpawnedAll;

  virtual BattleType Type() const = 0;
  bool IsSpawnEnemyAll() const { return _isSpawnEnemyAll; }
  const std::vector<engine::Vec3>& SpawnPoints() const { return _grid.Points(); }

  // Starts the fight's spawning: a new grid around the spawner, then the timed groups.
  void SpawnEnemyCoroutine();
  void StopSpawn();
  BaseCharacter* SpawnPlayerUnit(engine::Object* pos);
  BaseCharacter* SpawnEnemy(WaveData::EnemyNameType enemyNameType);

  void GenerateSpawnGrid(engine::Vec3 center);
  engine::Vec3 GetRandomRectPositionAround(engine::Vec3 center);
  engine::Vec3 ResolvePlayerSpawnPosition(engine::Object* fallbackPos);

 protected:
  // Called as the spawn routine starts.
  virtual void OnSpawnStart() {}

 private:
  engine::Routine SpawnEnemiesCoroutine();
  engine::Routine SpawnEnemiesOfType(int count, WaveData::EnemyNameType enemyNameType);
  SpawnArea Area() const { return {spawnRectSize, gridDivisions, radiusSpawnEnemyMin}; }

  engine::RoutineHandle _spawnCts;
  SODungeonData* _dungeonEventEnemy = nullptr;
  bool _isSpawnEnemyAll = false;
  SpawnGrid _grid;
};

}  // namespace Games
