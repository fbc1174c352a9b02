/*
 * Brings the enemies and the hero of a dungeon fight onto the field. SpawnEnemyCoroutine prepares
 * the data, the flag and the grid, then starts a routine that goes through the first wave's groups
 * by time. Each enemy gets a grid position, a unit from the pool and a place in the controller's
 * lists. Once the last group is out, the flag is set before OnSpawnedAll is raised, because the
 * handler reads it through IsSpawnEnemyAll.
 */
#include "game/battle/dungeon/dungeon_spawn.h"

#include <algorithm>
#include <optional>

#include "core/kx_pool.h"
#include "game/battle/controller/battle_controller.h"
#include "game/battle/scene/battle_setup.h"
#include "game/battle/stats/stat_info.h"
#include "game/battle/units/base_character.h"
#include "game/data/dungeon/so_dungeon_data.h"
#include "platform/base/random.h"
#include "platform/scene/template.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"

namespace Games {

namespace {

using engine::Vec2;
using engine::Vec3;

}  // namespace

// Calling it again clears the flag, lays a new grid and replaces the running routine, so the
// groups start over from time 0.
void DungeonSpawn::SpawnEnemyCoroutine() {
  _dungeonEventEnemy = SODungeonData::Instance();
  _isSpawnEnemyAll = false;
  GenerateSpawnGrid(GetTransform().Position());
  StopRoutine(_spawnCts);
  _spawnCts = StartRoutine(SpawnEnemiesCoroutine());
}

// The flag stays as it is: spawning stopped halfway leaves IsSpawnEnemyAll false and raises no
// signal.
void DungeonSpawn::StopSpawn() {
  StopRoutine(_spawnCts);
  StopAllRoutines();
}

namespace {

// A dungeon's field is open: every cell takes an enemy.
std::optional<Vec2> Anywhere(Vec2 point) { return point; }

}  // namespace

void DungeonSpawn::GenerateSpawnGrid(Vec3 center) { _grid.Generate(Area(), center, Anywhere); }

Vec3 DungeonSpawn::GetRandomRectPositionAround(Vec3 center) { return _grid.Next(Area(), center, Anywhere); }

// The scene's spawn point wins, then the given object, then the spawner itself. With only a
// fallback at (2, 5, 0) the base point is (2, 4, 0); the random offset then moves it in x and y by
// at most playerSpawnRadius.
Vec3 DungeonSpawn::ResolvePlayerSpawnPosition(engine::Object* fallbackPos) {
  Vec3 point = playerSpawnPoint ? playerSpawnPoint->GetTransform().Position()
               : fallbackPos    ? fallbackPos->GetTransform().Position() - Vec3(0, 1, 0)
                                : GetTransform().Position() - Vec3(0, 1, 0);
  if (playerSpawnRadius > 0) point += Vec3(engine::Random::InsideUnitCircle() * playerSpawnRadius, 0);
  return point;
}

engine::Routine DungeonSpawn::SpawnEnemiesCoroutine() {
  OnSpawnStart();
  const std::vector<WaveData>* waves =
      _dungeonEventEnemy ? _dungeonEventEnemy->GetModeSettings(Type()).Waves : nullptr;
  // Only the first wave is fought; without entries the fight cannot be won and is left by the exit button.
  if (!waves || waves->empty() || waves->front().enemySpawns.empty()) co_return;
  // Sorted as a copy, so the order in the shared dungeon data stays untouched.
  std::vector<WaveData::EnemySpawnInfo> entries = waves->front().enemySpawns;
  // A stable sort keeps groups with the same spawnTime in the order of the data.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& a, const auto& b) { return a.spawnTime < b.spawnTime; });
  float timer = 0;
  for (const WaveData::EnemySpawnInfo& entry : entries) {
    // The time spent releasing a group does not count toward the next group's time.
    while (timer < entry.spawnTime) {
      timer += engine::Time::DeltaTime();
      co_await engine::NextFrame();
    }
    // The timer stands still during this wait. With groups due at 2 and 5 seconds, the second
    // starts about 3 seconds after the first has been fully released, however many enemies that
    // one had.
    co_await SpawnEnemiesOfType(entry.amount, entry.enemyNameType);
    timer += engine::Time::DeltaTime();
    co_await engine::NextFrame();
  }
  _isSpawnEnemyAll = true;
  OnSpawnedAll.Dispatch();
}

// Takes count + 1 frames: one before the first enemy and one after each. A count of 0 or less
// spawns nothing but still takes a frame.
engine::Routine DungeonSpawn::SpawnEnemiesOfType(int count, WaveData::EnemyNameType enemyNameType) {
  co_await engine::NextFrame();
  for (int i = 0; i < count; ++i) {
    SpawnEnemy(enemyNameType);
    co_await engine::NextFrame();
  }
}

// Returns null when something it needs is missing. The settings and stats are checked before the
// pool is asked, so those failures leave no unit behind.
BaseCharacter* DungeonSpawn::SpawnEnemy(WaveData::EnemyNameType enemyNameType) {
  // The singleton serves calls made before SpawnEnemyCoroutine has stored the data.
  SODungeonData* data = _dungeonEventEnemy ? _dungeonEventEnemy : SODungeonData::Instance();
  BattleSetup* setup = BattleSetup::Existing();
  if (!data || !setup || !BattleController::IsInitialized()) return nullptr;
  const SODungeonData::DungeonModeSettings settings = data->GetModeSettings(Type());
  // The enum value is the index into EnemyInfos. A negative value becomes a huge size_t and fails
  // the range check below.
  const size_t kind = static_cast<size_t>(enemyNameType);
  if (!settings.EnemyInfos || kind >= settings.EnemyInfos->size()) return nullptr;
  std::optional<StatInfo> stats = data->GetBaseStat(Type());
  if (!stats) return nullptr;
  const Vec3 position = GetRandomRectPositionAround(GetTransform().Position());
  BaseCharacter* unit = Korvex::Core::KXPool::Spawn<BaseCharacter>(
      engine::Templates::Find((*settings.EnemyInfos)[kind]), setup->EnemyHolder.Get());
  if (!unit) return nullptr;
  unit->WarpTo(position);
  unit->OnCreate(stats->stats);
  BattleController::Characters().push_back(unit);
  // The flow's win check looks at this list; an enemy left out of it would not hold back the win
  // while it lives.
  BattleController::EnemyUnits().push_back(unit);
  return unit;
}

// The pos argument only serves as the fallback position; the hero's parent is PlayerHolder in any
// case. Only the first entry of PlayerInfos is used.
BaseCharacter* DungeonSpawn::SpawnPlayerUnit(engine::Object* pos) {
  BattleSetup* setup = BattleSetup::Existing();
  if (!setup || setup->PlayerInfos.empty()) return nullptr;
  const Vec3 position = ResolvePlayerSpawnPosition(pos);
  BaseCharacter* hero =
      Korvex::Core::KXPool::Spawn<BaseCharacter>(setup->PlayerInfos.front(), setup->PlayerHolder.Get());
  if (!hero) return nullptr;
  hero->WarpTo(position);
  StatInfo stats = setup->BaseStatPlayerInfo;
  hero->OnCreate(stats.stats);
  BattleController::Characters().push_back(hero);
  BattleController::PlayerUnits().push_back(hero);
  return hero;
}

}  // namespace Games
