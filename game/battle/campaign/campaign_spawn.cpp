/*
 * Turns a campaign stage into units on the field. SpawnEnemyCoroutine resets the wave's state,
 * lays the grid and starts a routine that asks the campaign table for the counts, then calls
 * SpawnEnemy once a frame. SpawnEnemy takes the next grid point, draws a unit from the pool,
 * dresses it, gives it its stats and enters it in the controller's lists. The enemy grid and the
 * hero's placement both start from the map's spawn point, so the map should be in place before the
 * grid is laid.
 */
#include "game/battle/campaign/campaign_spawn.h"

#include <optional>

#include "core/kx_pool.h"
#include "game/battle/controller/battle_controller.h"
#include "game/battle/scene/battle_setup.h"
#include "game/battle/scene/main_map.h"
#include "game/battle/units/base_character.h"
#include "game/battle/units/enemy_character.h"
#include "platform/base/random.h"
#include "platform/navigation/nav_grid.h"
#include "platform/scene/transform.h"

namespace Games {

namespace {

using engine::Vec2;
using engine::Vec3;

BattleController* Controller() { return BattleController::Existing(); }

}  // namespace

MainMap* CampaignSpawn::CurrentMap() {
  if (!_currentMap) SpawnMap(0);
  return _currentMap.Get();
}

void CampaignSpawn::SpawnMap(int currentLevel) {
  SOCampaignData* data = SOCampaignData::Instance();
  const MapCampaignVisualConfig* config = data ? data->GetMapCampaignVisualConfig(currentLevel) : nullptr;
  // Configs are compared by address, which works because the table hands out pointers into its own
  // list: levels 0 to 4 give the same pointer, so moving from level 3 to 4 keeps the map. An
  // unknown config also leaves the current map standing.
  if (!config || (config == _mapCampaignVisualConfig && _currentMap)) return;
  _mapCampaignVisualConfig = config;
  if (MainMap* map = _currentMap.Get()) Korvex::Core::KXPool::DeSpawn(map);
  _currentMap.Reset();
  const engine::Template* prefab = engine::Templates::Find(config->MainMapPrefab);
  _currentMap = Korvex::Core::KXPool::Spawn<MainMap>(prefab, mapSpawnParentPoint.Get());
}

void CampaignSpawn::SpawnEnemyCoroutine() {
  _campaignEventEnemy = SOCampaignData::Instance();
  _isSpawnEnemyAll = false;
  _spawnedThisWave = 0;
  // The grid and the counters are renewed before the routine starts, because the routine draws its
  // points from the one and adds to the other.
  GenerateSpawnGrid(GetTransform().Position());
  StopRoutine(_spawnCts);
  _spawnCts = StartRoutine(SpawnEnemiesCoroutine());
}

// Stopping a wave midway leaves IsSpawnEnemyAll false and OnSpawnedAll unraised, since both belong
// to the last steps of the routine.
void CampaignSpawn::StopSpawn() {
  StopRoutine(_spawnCts);
  StopAllRoutines();
}

Vec2 CampaignSpawn::ReachableFrom() {
  // Reads the stored map rather than CurrentMap(), so asking for the point does not spawn a map.
  // Without a map or its spawn point, the place one unit below the spawner stands in.
  MainMap* map = _currentMap.Get();
  if (map && map->PlayerSpawnPoint) return Vec2(map->PlayerSpawnPoint->GetTransform().Position());
  return Vec2(GetTransform().Position()) - Vec2(0, 1);
}

SpawnGrid::Placement CampaignSpawn::ReachablePlacement(Vec3 center) {
  engine::NavGrid* grid = engine::NavGrid::Active();
  const Vec2 from = ReachableFrom();
  // Captures by value, because the rule outlives this call. It answers with no point when there is
  // no navigation grid, when nothing is reachable, or when the reachable node lies below the
  // centre: with the centre at y 3, a node at y 2.5 is refused.
  return [grid, from, center](Vec2 point) -> std::optional<Vec2> {
    if (!grid) return std::nullopt;
    const std::optional<Vec2> node = grid->NearestReachable(from, point);
    if (!node || node->y < center.y) return std::nullopt;
    return node;
  };
}

void CampaignSpawn::GenerateSpawnGrid(Vec3 center) {
  _grid.Generate(Area(), center, ReachablePlacement(center));
}

Vec3 CampaignSpawn::GetRandomRectPositionAround(Vec3 center) {
  return _grid.Next(Area(), center, ReachablePlacement(center));
}

Vec3 CampaignSpawn::ResolvePlayerSpawnPosition() {
  MainMap* map = CurrentMap();
  Vec3 point = map && map->PlayerSpawnPoint ? map->PlayerSpawnPoint->GetTransform().Position()
                                            : GetTransform().Position() - Vec3(0, 1, 0);
  // Scatters the hero in x and y by up to the radius; z is kept. The walkable check comes after
  // this, since the scatter itself can land on a blocked cell.
  if (_playerSpawnRadius > 0) point += Vec3(engine::Random::InsideUnitCircle() * _playerSpawnRadius, 0);
  // The hero defines the fighting region: a point on a blocked cell moves to the nearest walkable one.
  if (engine::NavGrid* grid = engine::NavGrid::Active())
    if (const std::optional<Vec2> node = grid->NearestWalkable(Vec2(point))) return Vec3(*node, point.z);
  return point;
}

engine::Routine CampaignSpawn::SpawnEnemiesCoroutine() {
  BattleController* controller = Controller();
  SOCampaignData* data = _campaignEventEnemy;
  if (controller && data) {
    const CampaignEnemySpawnWaveSetupEntry setup = data->GetEnemySpawnWaveSetupFromTextTest(
        controller->CurrentLevelPlaying(), controller->CurrentWave());
    if (setup.MeleeCount > 0) co_await SpawnEnemiesOfType(setup.MeleeCount, WaveData::EnemyNameType::melee);
    if (setup.RangeCount > 0) co_await SpawnEnemiesOfType(setup.RangeCount, WaveData::EnemyNameType::range);
  }
  // Set even when the wave has no enemies or the table is missing, whereas the signal needs at
  // least one spawned unit. The flag comes first, so listeners already see it as true.
  _isSpawnEnemyAll = true;
  if (_spawnedThisWave > 0) OnSpawnedAll.Dispatch();
}

engine::Routine CampaignSpawn::SpawnEnemiesOfType(int count, WaveData::EnemyNameType enemyUnitType) {
  co_await engine::NextFrame();
  for (int i = 0; i < count; ++i) {
    // A failed spawn still uses up its frame but is not counted. With a count of 3 the attempts
    // fall on the first, second and third frames after the call, and the routine ends on the
    // fourth.
    if (SpawnEnemy(enemyUnitType)) ++_spawnedThisWave;
    co_await engine::NextFrame();
  }
}

BaseCharacter* CampaignSpawn::SpawnEnemy(WaveData::EnemyNameType enemyNameType) {
  SOCampaignData* data = _campaignEventEnemy ? _campaignEventEnemy : SOCampaignData::Instance();
  BattleSetup* setup = BattleSetup::Instance();
  BattleController* controller = Controller();
  if (!data || !setup || !controller) return nullptr;
  const size_t kind = static_cast<size_t>(enemyNameType);
  if (kind >= data->EnemyCampaignInfos.size()) return nullptr;
  const Vec3 position = GetRandomRectPositionAround(GetTransform().Position());
  BaseCharacter* unit = Korvex::Core::KXPool::Spawn<BaseCharacter>(
      engine::Templates::Find(data->EnemyCampaignInfos[kind]), setup->EnemyHolder.Get());
  if (!unit) return nullptr;
  unit->WarpTo(position);
  const int level = controller->CurrentLevelPlaying();
  const int wave = controller->CurrentWave();
  const std::vector<BaseStat> stats = data->GetEnemyStatsFromTextTest(level, wave, enemyNameType);
  if (auto* enemy = dynamic_cast<EnemyCharacter*>(unit))
    enemy->ApplyCampaignEquipVisuals(data->GetEnemyEquipVisuals(enemyNameType, level, wave));
  unit->OnCreate(stats);
  // The unit joins the shared lists after OnCreate, so code that walks them does not meet an enemy
  // without stats.
  BattleController::Characters().push_back(unit);
  BattleController::EnemyUnits().push_back(unit);
  return unit;
}

BaseCharacter* CampaignSpawn::SpawnPlayerUnit(engine::Object*) {
  BattleSetup* setup = BattleSetup::Instance();
  if (!setup || setup->PlayerInfos.empty()) return nullptr;
  BaseCharacter* hero =
      Korvex::Core::KXPool::Spawn<BaseCharacter>(setup->PlayerInfos.front(), setup->PlayerHolder.Get());
  if (!hero) return nullptr;
  hero->WarpTo(ResolvePlayerSpawnPosition());
  StatInfo stats = setup->BaseStatPlayerInfo;
  hero->OnCreate(stats.stats);
  BattleController::Characters().push_back(hero);
  BattleController::PlayerUnits().push_back(hero);
  return hero;
}

}  // namespace Games
