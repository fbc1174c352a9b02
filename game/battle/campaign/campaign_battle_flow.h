// The campaign: the endless stages of levels and waves fought behind the main screen. Each stage spawns its
// map, obstacles, enemies and hero; the last enemy's death after all were spawned wins, the hero's death
// loses. A won wave opens the doors, walks the hero out and starts the next stage, saved at once; a lost
// wave waits 2 s and replays the stage one wave back. Every "start_level" it sends is closed by exactly one
// "complete_level" or "fail_level", also when the mode is left mid-fight.
#pragma once

#include <utility>

#include "game/battle/controller/battle_flow_base.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace Games {

class CampaignLootExp;
class CampaignSpawn;
class LevelGenerator;
class MainMap;

class CampaignBattleFlow : public BattleFlowBase {
 public:
  // Within this distance of the exit point, in x and y, the exit walk is over.
  static constexpr float ExitReachDistance = 0.8f;
  static constexpr float ExitTurnSpeed = 360;
  static constexpr float RestartAfterLoseSeconds = 2;

  engine::Ref<CampaignSpawn> spawn;
  engine::Ref<CampaignLootExp> campaignLootExp;
  // May be absent.
  engine::Ref<LevelGenerator> levelGenerator;

  BattleType Type() const override { return BattleType::Camp; }
  bool IsSpawnEnemyAll() const override;
  void Initialize(BattleController& controller) override;
  void Enter(int level, int wave) override;
  void Exit() override;
  void OnStartBattle(int level, int wave) override;
  void OnStartFight() override;
  void OnCompleteFight(LevelOutcome outcome) override;
  void OnEndFight(LevelOutcome outcome) override;
  void OnCharacterDead(BaseCharacter& character) override;

  // The stage after a won one: the next wave, or the first wave of the next level after the last.
  static std::pair<int, int> ResolveNextStageAfterWin(int completedLevel, int completedWave);
  // One wave back, the last wave of the previous level after a first wave, never below (0, 0).
  static std::pair<int, int> ResolveReplayStageAfterLose(int lostLevel, int lostWave);

  bool HasOpenStartLevel() const { return _hasOpenStartLevel; }
  MainMap* CurrentMainMap() const;

 private:
  void SendTitle(int level, int wave);
  void OnSpawnedAll();
  void LogStartLevel();
  void LogCompleteLevel();
  void LogFailLevel();
  void DispatchLoseAndFinish(int level, int wave);
  static bool HasLivingPlayer();
  engine::Routine IMoveComplete(int completedLevel, int completedWave);
  engine::Routine IRestartAfterLose();

  engine::RoutineHandle _moveComplete;
  engine::RoutineHandle _restartAfterLose;
  bool _hasOpenStartLevel = false;
};

}  // namespace Games
