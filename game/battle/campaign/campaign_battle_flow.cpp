/*
 * Runs the campaign through the calls of the battle controller: a stage is announced and logged,
 * then its map, enemies and hero are spawned, and deaths are checked for a win or a loss. A win
 * goes through the IMoveComplete routine, which can still turn it into a loss; a loss is reported
 * at once and replayed by IRestartAfterLose. Both routines are held in handles so that Exit can
 * stop them. The stage to come is saved just before StartStage is called for it.
 */
#include "game/battle/campaign/campaign_battle_flow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "core/time_manager.h"
#include "game/battle/campaign/campaign_loot_exp.h"
#include "game/battle/campaign/campaign_spawn.h"
#include "game/battle/campaign/so_campaign_data.h"
#include "game/battle/controller/battle_controller.h"
#include "game/battle/scene/battle_setup.h"
#include "game/battle/scene/level_generator.h"
#include "game/battle/scene/main_map.h"
#include "game/battle/units/base_character.h"
#include "game/battle/units/enemy_character.h"
#include "game/battle/units/unit_ref.h"
#include "game/data/ads/log_detail_in_game.h"
#include "game/data/player/player_model.h"
#include "game/data/player/player_progress_data.h"
#include "game/data/signals/game_signal.h"
#include "game/screens/tabs/screen_manager.h"
#include "platform/base/numbers.h"
#include "platform/navigation/nav_grid.h"
#include "platform/render/sprites.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"

namespace Games {

namespace {

int TotalWave(int level) {
  SOCampaignData* data = SOCampaignData::Instance();
  return data ? data->GetTotalWave(level) : 0;
}

// Turns `current` toward `target` (degrees) by at most `maxStep`, the short way round.
float MoveTowardsAngle(float current, float target, float maxStep) {
  // From 350 to 10 the difference of -340 becomes +20, so the turn runs forward through 360. The
  // result is not wrapped: with a step of 6 it is 356, and later it can pass 360.
  float delta = std::fmod(target - current, 360.f);
  if (delta > 180) delta -= 360;
  if (delta < -180) delta += 360;
  if (std::fabs(delta) <= maxStep) return current + delta;
  return current + std::copysign(maxStep, delta);
}

}  // namespace

bool CampaignBattleFlow::IsSpawnEnemyAll() const { return spawn && spawn->IsSpawnEnemyAll(); }

MainMap* CampaignBattleFlow::CurrentMainMap() const { return spawn ? spawn->CurrentMap() : nullptr; }

std::pair<int, int> CampaignBattleFlow::ResolveNextStageAfterWin(int completedLevel, int completedWave) {
  // Waves count from 0 and the total is itself the index of the last wave. With a total of 3, (4,
  // 2) leads to (4, 3) and (4, 3) to (5, 0). The saturating add keeps the highest level from
  // overflowing.
  if (completedWave < TotalWave(completedLevel)) return {completedLevel, completedWave + 1};
  return {engine::SaturatingAdd(completedLevel, 1), 0};
}

std::pair<int, int> CampaignBattleFlow::ResolveReplayStageAfterLose(int lostLevel, int lostWave) {
  if (lostLevel <= 0 && lostWave <= 0) return {0, 0};
  if (lostWave >= 1) return {lostLevel, lostWave - 1};
  // With a total of 3 for level 3, a loss at (4, 0) replays (3, 3). Without campaign data the
  // total is 0, which gives the first wave.
  return {lostLevel - 1, std::max(0, TotalWave(lostLevel - 1))};
}

void CampaignBattleFlow::Initialize(BattleController& controller) {
  BattleFlowBase::Initialize(controller);
  if (CampaignSpawn* spawner = spawn.Get()) {
    // Removed before it is added, so that a repeated Initialize does not leave the listener in
    // twice.
    spawner->OnSpawnedAll.Remove(this, &CampaignBattleFlow::OnSpawnedAll);
    spawner->OnSpawnedAll.Add(this, &CampaignBattleFlow::OnSpawnedAll);
  }
  if (LevelGenerator* generator = levelGenerator.Get()) generator->Initialize();
}

void CampaignBattleFlow::SendTitle(int level, int wave) {
  if (ScreenManager::currentScreenType() != ScreenType::GamePlayScreen) return;
  // Stage (0, 0) reads "Normal 1-1". The numbers are widened before 1 is added, so the largest int
  // does not overflow.
  GameSignal::UI::OnChanegTopBarView.Dispatch(
      fmt::format("Normal {0}-{1}", int64_t{level} + 1, int64_t{wave} + 1));
}

void CampaignBattleFlow::Enter(int level, int wave) {
  SendTitle(level, wave);
  if (BattleController* controller = Controller()) controller->StartStage(level, wave);
}

void CampaignBattleFlow::Exit() {
  // Closes a level left in the middle of a fight; after a logged win or loss it does nothing.
  // Stopping the routines then keeps a pending exit walk or restart from starting a stage after
  // the mode was left.
  LogFailLevel();
  StopRoutine(_moveComplete);
  StopRoutine(_restartAfterLose);
  if (CampaignSpawn* spawner = spawn.Get()) spawner->StopSpawn();
  if (CampaignLootExp* loot = campaignLootExp.Get()) loot->OnClean();
}

void CampaignBattleFlow::OnStartBattle(int level, int wave) {
  SendTitle(level, wave);
  if (CampaignLootExp* loot = campaignLootExp.Get()) loot->OnStartBattle(level, wave);
  LogStartLevel();
}

void CampaignBattleFlow::OnStartFight() {
  BattleController* controller = Controller();
  CampaignSpawn* spawner = spawn.Get();
  if (!controller || !spawner) return;
  // The map comes first, because the obstacle sprite is taken from the config of the current map.
  spawner->SpawnMap(controller->CurrentLevelPlaying());
  if (LevelGenerator* generator = levelGenerator.Get())
    if (const MapCampaignVisualConfig* config = spawner->CurrentMapCampaignVisualConfig())
      generator->OnStartFight(engine::render::Sprites::Get(config->ObstacleSprite));
  spawner->SpawnEnemyCoroutine();
  BattleSetup* setup = BattleSetup::Instance();
  spawner->SpawnPlayerUnit(setup ? setup->PlayerHolder.Get() : nullptr);
}

void CampaignBattleFlow::OnCharacterDead(BaseCharacter& character) {
  if (dynamic_cast<EnemyCharacter*>(&character)) {
    if (CampaignLootExp* loot = campaignLootExp.Get()) loot->Spawn(engine::Vec2(character.Position()));
    // An empty field alone is no win, as more enemies may still be due; both facts are passed on.
    CheckWinCondition(IsSpawnEnemyAll(), BattleController::EnemyUnits().empty());
  } else {
    CheckLoseCondition();
  }
}

void CampaignBattleFlow::OnSpawnedAll() {
  // The last enemy may die before the spawner reports that it is done. No further death would then
  // trigger the check, so it is repeated here.
  CheckWinCondition(IsSpawnEnemyAll(), BattleController::EnemyUnits().empty());
}

void CampaignBattleFlow::OnCompleteFight(LevelOutcome outcome) {
  BattleController* controller = Controller();
  if (!controller || outcome == LevelOutcome::None) return;
  const int level = controller->CurrentLevelPlaying();
  const int wave = controller->CurrentWave();
  if (outcome == LevelOutcome::Lose) {
    LogFailLevel();
    DispatchLoseAndFinish(level, wave);
    return;
  }
  // Logged before the walk, which closes the level: if the hero dies on the way out, no
  // "fail_level" follows.
  LogCompleteLevel();
  StopRoutine(_moveComplete);
  _moveComplete = StartRoutine(IMoveComplete(level, wave));
}

void CampaignBattleFlow::OnEndFight(LevelOutcome outcome) {
  BattleController* controller = Controller();
  if (!controller || outcome == LevelOutcome::None) return;
  if (outcome == LevelOutcome::Win) {
    const auto [nextLevel, nextWave] =
        ResolveNextStageAfterWin(controller->CurrentLevelPlaying(), controller->CurrentWave());
    Scripts::Model::PlayerModel::ProgressData().SetStage(nextLevel, nextWave);
    controller->StartStage(nextLevel, nextWave);
    return;
  }
  StopRoutine(_restartAfterLose);
  _restartAfterLose = StartRoutine(IRestartAfterLose());
}

void CampaignBattleFlow::LogStartLevel() {
  // A start that is still open is closed as failed first, so that starts and ends stay paired.
  if (_hasOpenStartLevel) LogFailLevel();
  LogDetailInGame::LogFirebaseType("start_level", {LogParameterType::LevelBattle});
  _hasOpenStartLevel = true;
}

void CampaignBattleFlow::LogCompleteLevel() {
  if (!_hasOpenStartLevel) return;
  LogDetailInGame::LogFirebaseType("complete_level", {LogParameterType::LevelBattle});
  _hasOpenStartLevel = false;
}

void CampaignBattleFlow::LogFailLevel() {
  if (!_hasOpenStartLevel) return;
  LogDetailInGame::LogFirebaseType("fail_level", {LogParameterType::LevelBattle});
  _hasOpenStartLevel = false;
}

void CampaignBattleFlow::DispatchLoseAndFinish(int level, int wave) {
  // IMoveComplete calls this from inside itself, so the handle is dropped and not stopped. The
  // loss signal carries the lost level, the wave result the stage to replay, which
  // IRestartAfterLose saves later.
  _moveComplete = engine::RoutineHandle();
  const auto [replayLevel, replayWave] = ResolveReplayStageAfterLose(level, wave);
  GameSignal::Mode::OnLevelLost.Dispatch(level);
  GameSignal::Mode::OnCampaignWaveResult.Dispatch(false, replayLevel, replayWave);
  if (BattleController* controller = Controller()) controller->FinishCompleteFight(LevelOutcome::Lose);
}

bool CampaignBattleFlow::HasLivingPlayer() {
  const std::vector<BaseCharacter*>& players = BattleController::PlayerUnits();
  return !players.empty() && players.front() && !players.front()->IsDie();
}

engine::Routine CampaignBattleFlow::IMoveComplete(int completedLevel, int completedWave) {
  // The frame's delay lets a hero who dies in the same frame as the last enemy count as a loss.
  co_await engine::NextFrame();
  if (!HasLivingPlayer()) {
    DispatchLoseAndFinish(completedLevel, completedWave);
    co_return;
  }
  const auto [nextLevel, nextWave] = ResolveNextStageAfterWin(completedLevel, completedWave);
  GameSignal::Mode::OnLevelWin.Dispatch(completedLevel);
  GameSignal::Mode::OnCampaignWaveResult.Dispatch(true, nextLevel, nextWave);

  const engine::Ref<MainMap> map(CurrentMainMap());
  // A map that goes away ends the wait, so the routine cannot hang on it.
  co_await engine::Until([map] { return !map || map->IsOpen; });
  co_await engine::NextFrame();
  // The hero may have died or gone while the doors opened; the check also guarantees that the
  // front() below has an element.
  if (!HasLivingPlayer()) {
    DispatchLoseAndFinish(completedLevel, completedWave);
    co_return;
  }

  const UnitRef hero(BattleController::PlayerUnits().front());
  engine::NavGrid* grid = engine::NavGrid::Active();
  if (grid) grid->Scan();
  hero->ResetMovement();
  // Without a map or an exit point the target stays the hero's own position, so the walk is over
  // in its first pass.
  engine::Vec2 walkTarget = hero->Position();
  if (MainMap* exitMap = map.Get(); exitMap && exitMap->OutMapPoint) {
    walkTarget = engine::Vec2(exitMap->OutMapPoint->GetTransform().Position());
    // The reachable node closest to the exit replaces it where one is found; otherwise the exit
    // point itself is kept.
    if (grid)
      if (const std::optional<engine::Vec2> node =
              grid->NearestReachable(engine::Vec2(hero->Position()), walkTarget))
        walkTarget = *node;
  }
  engine::Vec2 lastPosition(hero->Position());
  bool walking = false;
  while (true) {
    BaseCharacter* unit = hero.Get();
    const engine::Vec2 position = unit ? engine::Vec2(unit->Position()) : lastPosition;
    const engine::Vec2 offset = walkTarget - position;
    // The walk also ends where its path ends, when the exit point itself cannot be reached.
    const bool arrived = std::fabs(offset.x) <= ExitReachDistance && std::fabs(offset.y) <= ExitReachDistance;
    // `walking` holds back the end-of-path test until this loop has set a destination, so a path
    // from before the walk cannot end it.
    if (unit && (arrived || (walking && unit->HasActivePath() && unit->HasReachedDestination()))) {
      unit->ResetMovement();
      // Cleared before the call, so that a StopRoutine reached through the controller does not hit
      // the routine that is running.
      _moveComplete = engine::RoutineHandle();
      if (BattleController* controller = Controller()) controller->FinishCompleteFight(LevelOutcome::None);
      co_return;
    }
    if (!unit || unit->IsDie()) {
      DispatchLoseAndFinish(completedLevel, completedWave);
      co_return;
    }
    unit->SetDestination(engine::Vec3(walkTarget, 0));
    walking = true;
    const engine::Vec2 moved = position - lastPosition;
    // Degrees with 0 pointing up and growing counterclockwise: a move to the right gives -90, one
    // to the left 90. A hero who has not moved turns toward 0.
    const float heading =
        glm::length(moved) > 0 ? std::atan2(-moved.x, moved.y) * 180 / std::numbers::pi_v<float> : 0;
    if (engine::Object* visual = unit->VisualTransform()) {
      engine::Transform& transform = visual->GetTransform();
      // At a frame time of 1/60 s this is 6 degrees, or 12 while the game speed is 2.
      const float step = ExitTurnSpeed * engine::Time::DeltaTime() * Korvex::Core::TimeManager::GameSpeed();
      transform.SetLocalRotation(MoveTowardsAngle(transform.LocalRotation(), heading, step));
    }
    lastPosition = position;
    co_await engine::NextFrame();
  }
}

engine::Routine CampaignBattleFlow::IRestartAfterLose() {
  co_await engine::Wait(RestartAfterLoseSeconds);
  BattleController* controller = Controller();
  // The mode object may have been switched off during the wait; then nothing is saved and no stage
  // starts.
  if (!controller || !Owner().ActiveInHierarchy()) co_return;
  const auto [replayLevel, replayWave] =
      ResolveReplayStageAfterLose(controller->CurrentLevelPlaying(), controller->CurrentWave());
  Scripts::Model::PlayerModel::ProgressData().SetStage(replayLevel, replayWave);
  _restartAfterLose = engine::RoutineHandle();
  controller->StartStage(replayLevel, replayWave);
}

}  // namespace Games
