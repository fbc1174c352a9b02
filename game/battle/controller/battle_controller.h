// Runs every automatic fight. It owns the battle state and walks it through a fixed sequence (StartBattle,
// StartFight, CompleteFight, EndFight, and EndBattle to stop a mode), dispatching the matching
// GameSignal::Mode signal on entering each state; its own reactions come back to it through those signals,
// so a whole chain (a fight's end starting the next stage) runs inside one call. It keeps the lists of living
// and dead units, refreshes both sides' target choices every targetUpdateInterval engine seconds while a
// fight runs, guards the moment an outcome is decided, and switches between the campaign and the dungeons.
// It also keeps the campaign alive: showing the gameplay tab with no campaign fight running starts it at the
// saved stage, and a mining session stops the fight while it is open.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/mono_singleton.h"
#include "game/battle/battle_state.h"
#include "game/battle/battle_type.h"
#include "game/battle/level_outcome.h"
#include "game/screens/screen_type.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace Games {

class BaseCharacter;
class CharacterStateUpdateManager;
class IBattleFlow;
class LoadingBattle;
class TargetingJobSystem;

class BattleController : public Korvex::Core::MonoSingleton<BattleController> {
 public:
  BattleController();
  ~BattleController() override;

  // Engine seconds between two target refreshes.
  float targetUpdateInterval = 0.2f;
  // The component is enabled from StartFight until EndFight.
  engine::Ref<CharacterStateUpdateManager> characterStateUpdateManager;
  // One mode object per battle type, each carrying one IBattleFlow component.
  std::vector<engine::Ref<engine::Object>> battleFlows;
  engine::Ref<LoadingBattle> loadingBattle;

  // The lists of the running fight (not copies); empty while no controller exists.
  static std::vector<BaseCharacter*>& Characters();
  static std::vector<BaseCharacter*>& EnemyUnits();
  // The living hero; pets are not in it.
  static std::vector<BaseCharacter*>& PlayerUnits();
  // The player-side units that died in the current stage.
  static std::vector<BaseCharacter*>& PlayerUnitsDead();
  static BattleState StateBattle();
  static void SetStateBattleStatic(BattleState state);

  BattleType CurrentBattleType() const { return _currentBattleType; }
  CharacterStateUpdateManager* UpdateManager() const;
  int CurrentLevelPlaying() const { return _currentLevelPlaying; }
  int CurrentWave() const { return _currentWave; }
  bool IsResolvingLevel() const { return _isResolvingLevel; }
  LevelOutcome PendingOutcome() const { return _pendingOutcome; }
  IBattleFlow* ActiveFlow() const;

  // Ends whatever mode runs and starts the given one at (level, wave), both 0-based.
  void StartFlow(BattleType battleType, int level, int wave);
  void SetStateBattle(BattleState battleState);
  // None when the unit is absent or dead; otherwise the choice its side's target selection holds for it.
  BaseCharacter* GetTargetFor(BaseCharacter* unit);
  bool IsFightOutcomeLocked() const;
  bool IsCampaignBattleRunning() const;

  // For the modes: begins one fight (StartBattle then StartFight in the same call).
  void StartStage(int level, int wave);
  // Decides the fight; accepted only in StartFight, not while resolving, for an outcome, none pending.
  void RequestCompleteFight(LevelOutcome outcome);
  // Ends the decided fight; a non-None override replaces the pending outcome.
  void FinishCompleteFight(LevelOutcome outcomeOverride);

  // Every state change goes through here. A negative level or wave stands for the stage being fought.
  // Raises std::out_of_range for a state outside StartBattle..ExitBattle (stored all the same).
  void ApplyBattleState(BattleState battleState, int startBattleLevel, int startBattleWave);
  // Returns every unit to its pool, empties the lists and target caches, and clears the battle holders.
  void CleanupLevelUnits();
  void CleanupActiveFlow();

  // A unit that disappears or is destroyed leaves the living lists (and, when destroyed, the dead list).
  void ForgetUnit(BaseCharacter& unit, bool alsoDead);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // Modes are held by their components, so a destroyed mode object is never called.
  std::map<BattleType, engine::Ref<engine::Component>>& DicBattleFlow();
  IBattleFlow* CreateFlow(BattleType battleType);
  void RescanNavigation();
  void SetUpdateManagerActive(bool active);
  void StartCampaignAtSavedStage();

  void OnChangeScreenView(ScreenType screenType);
  void OnStartBattleSignal(int level, int wave);
  void OnStartFightSignal();
  void OnCompleteFightSignal();
  void OnEndFightSignal();
  void OnEndBattleSignal();
  void OnCharacterDeadSignal(BaseCharacter& character);
  void OnGameInitializeStarted() {}
  void OnSessionOpened();
  void OnSessionClosed();

  BattleType _currentBattleType = BattleType::Camp;
  std::unique_ptr<TargetingJobSystem> _playerTargetSystem;
  std::unique_ptr<TargetingJobSystem> _enemyTargetSystem;
  engine::Ref<engine::Component> _currentActiveFlow;
  std::vector<BaseCharacter*> _characters;
  std::vector<BaseCharacter*> _enemyUnits;
  std::vector<BaseCharacter*> _playerUnits;
  std::vector<BaseCharacter*> _playerUnitsDead;
  int _currentLevelPlaying = 0;
  int _currentWave = 0;
  LevelOutcome _pendingOutcome = LevelOutcome::None;
  bool _isResolvingLevel = false;
  bool _flowsBuilt = false;
  std::map<BattleType, engine::Ref<engine::Component>> _dicBattleFlow;
  float _targetUpdateTimer = 0;
  BattleState _stateBattle = BattleState::None;
};

}  // namespace Games
