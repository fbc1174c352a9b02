/*
 * Drives a fight from start to outcome by storing a state, dispatching the signal for it and
 * reacting to that signal through handlers added in OnEnable. Handlers of stage events pass them
 * to the one active mode, which can answer with StartStage, RequestCompleteFight or
 * FinishCompleteFight, so these calls nest. They share the unit lists, the pending outcome and the
 * resolving flag, which must therefore be up to date before a signal or a mode call goes out.
 * Update refreshes targets apart from this chain.
 */
#include "game/battle/controller/battle_controller.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>

#include "core/coroutine_extension.h"
#include "game/battle/controller/i_battle_flow.h"
#include "game/battle/fsm/character_state_update_manager.h"
#include "game/battle/pets/pet_battle_flow.h"
#include "game/battle/scene/battle_setup.h"
#include "game/battle/scene/loading_battle.h"
#include "game/battle/skills/battle_skill_controller.h"
#include "game/battle/targeting/targeting_job_system.h"
#include "game/battle/units/base_character.h"
#include "game/battle/units/enemy_character.h"
#include "game/data/player/player_model.h"
#include "game/data/signals/game_signal.h"
#include "game/screens/overlays/gameplay_ui.h"
#include "platform/base/log.h"
#include "platform/navigation/nav_grid.h"
#include "platform/scene/time.h"

namespace Games {

namespace {

// Callers without a controller share this one vector, so it is emptied on each call: a unit pushed
// into it by one caller does not show up for the next.
std::vector<BaseCharacter*>& NoUnits() {
  static std::vector<BaseCharacter*> none;
  none.clear();
  return none;
}

void Erase(std::vector<BaseCharacter*>& list, const BaseCharacter* unit) {
  list.erase(std::remove(list.begin(), list.end(), unit), list.end());
}

}  // namespace

BattleController::BattleController() = default;
BattleController::~BattleController() = default;

std::vector<BaseCharacter*>& BattleController::Characters() {
  BattleController* self = Registered();
  return self ? self->_characters : NoUnits();
}

std::vector<BaseCharacter*>& BattleController::EnemyUnits() {
  BattleController* self = Registered();
  return self ? self->_enemyUnits : NoUnits();
}

std::vector<BaseCharacter*>& BattleController::PlayerUnits() {
  BattleController* self = Registered();
  return self ? self->_playerUnits : NoUnits();
}

std::vector<BaseCharacter*>& BattleController::PlayerUnitsDead() {
  BattleController* self = Registered();
  return self ? self->_playerUnitsDead : NoUnits();
}

BattleState BattleController::StateBattle() {
  BattleController* self = Registered();
  return self ? self->_stateBattle : BattleState::None;
}

void BattleController::SetStateBattleStatic(BattleState state) {
  if (BattleController* self = Registered()) self->ApplyBattleState(state, -1, -1);
}

CharacterStateUpdateManager* BattleController::UpdateManager() const {
  return characterStateUpdateManager.Get();
}

void BattleController::Awake() {
  MonoSingleton<BattleController>::Awake();
  if (!_playerTargetSystem) _playerTargetSystem = std::make_unique<TargetingJobSystem>();
  if (!_enemyTargetSystem) _enemyTargetSystem = std::make_unique<TargetingJobSystem>();
}

void BattleController::OnEnable() {
  // OnDisable drops both systems, so this repeats the test made in Awake; the null check keeps an
  // existing system and its choices.
  if (!_playerTargetSystem) _playerTargetSystem = std::make_unique<TargetingJobSystem>();
  if (!_enemyTargetSystem) _enemyTargetSystem = std::make_unique<TargetingJobSystem>();
  GameSignal::UI::OnChangeScreenView.Add(this, &BattleController::OnChangeScreenView);
  GameSignal::Mode::OnStartBattle.Add(this, &BattleController::OnStartBattleSignal);
  GameSignal::Mode::OnStartFight.Add(this, &BattleController::OnStartFightSignal);
  GameSignal::Mode::OnCompleteFight.Add(this, &BattleController::OnCompleteFightSignal);
  GameSignal::Mode::OnEndFight.Add(this, &BattleController::OnEndFightSignal);
  GameSignal::Mode::OnEndBattle.Add(this, &BattleController::OnEndBattleSignal);
  GameSignal::Mode::OnCharacterDead.Add(this, &BattleController::OnCharacterDeadSignal);
  GameSignal::Game::System::OnGameInitializeStarted.Add(this, &BattleController::OnGameInitializeStarted);
  GameSignal::Game::Mining::OnSessionOpened.Add(this, &BattleController::OnSessionOpened);
  GameSignal::Game::Mining::OnSessionClosed.Add(this, &BattleController::OnSessionClosed);
}

void BattleController::OnDisable() {
  GameSignal::UI::OnChangeScreenView.Remove(this, &BattleController::OnChangeScreenView);
  GameSignal::Mode::OnStartBattle.Remove(this, &BattleController::OnStartBattleSignal);
  GameSignal::Mode::OnStartFight.Remove(this, &BattleController::OnStartFightSignal);
  GameSignal::Mode::OnCompleteFight.Remove(this, &BattleController::OnCompleteFightSignal);
  GameSignal::Mode::OnEndFight.Remove(this, &BattleController::OnEndFightSignal);
  GameSignal::Mode::OnEndBattle.Remove(this, &BattleController::OnEndBattleSignal);
  GameSignal::Mode::OnCharacterDead.Remove(this, &BattleController::OnCharacterDeadSignal);
  GameSignal::Game::System::OnGameInitializeStarted.Remove(this, &BattleController::OnGameInitializeStarted);
  GameSignal::Game::Mining::OnSessionOpened.Remove(this, &BattleController::OnSessionOpened);
  GameSignal::Game::Mining::OnSessionClosed.Remove(this, &BattleController::OnSessionClosed);
  CleanupActiveFlow();
  // Made again when the controller is enabled once more.
  _playerTargetSystem.reset();
  _enemyTargetSystem.reset();
}

IBattleFlow* BattleController::ActiveFlow() const {
  return dynamic_cast<IBattleFlow*>(_currentActiveFlow.Get());
}

// Builds the map from battleFlows on first use and returns the same map afterwards, so modes added
// to battleFlows later are not picked up. Empty references and objects without an IBattleFlow are
// skipped.
std::map<BattleType, engine::Ref<engine::Component>>& BattleController::DicBattleFlow() {
  if (_flowsBuilt) return _dicBattleFlow;
  _flowsBuilt = true;
  for (const engine::Ref<engine::Object>& object : battleFlows) {
    engine::Object* flowObject = object.Get();
    if (!flowObject) continue;
    IBattleFlow* flow = flowObject->Get<IBattleFlow>();
    if (!flow) continue;
    if (!_dicBattleFlow.emplace(flow->Type(), dynamic_cast<engine::Component*>(flow)).second) {
      // Undone before throwing, so a half-filled map is never returned and the next call builds
      // again and reports the same clash.
      _flowsBuilt = false;
      _dicBattleFlow.clear();
      throw std::invalid_argument(
          fmt::format("Two battle modes of type {} are registered.", static_cast<int>(flow->Type())));
    }
  }
  return _dicBattleFlow;
}

// Looks up a registered mode rather than making one. A mode whose component is gone is reported
// like a type that was not registered.
IBattleFlow* BattleController::CreateFlow(BattleType battleType) {
  auto& flows = DicBattleFlow();
  auto found = flows.find(battleType);
  IBattleFlow* flow = found == flows.end() ? nullptr : dynamic_cast<IBattleFlow*>(found->second.Get());
  if (!flow)
    throw std::out_of_range(
        fmt::format("No battle mode of type {} is registered.", static_cast<int>(battleType)));
  return flow;
}

void BattleController::RescanNavigation() {
  if (engine::NavGrid* grid = engine::NavGrid::Active()) grid->Scan();
}

void BattleController::SetUpdateManagerActive(bool active) {
  if (CharacterStateUpdateManager* manager = characterStateUpdateManager.Get()) manager->SetEnabled(active);
}

void BattleController::StartFlow(BattleType battleType, int level, int wave) {
  // Nothing starts while the application quits.
  if (Korvex::Core::MonoSingletonSession::IsQuitting()) return;
  // A type without a mode starts nothing and leaves the running fight alone.
  IBattleFlow* flow = nullptr;
  // Looked up before CleanupActiveFlow, while the old mode is still untouched. Only out_of_range
  // is caught here; the invalid_argument for two modes of one type goes on to the caller.
  try {
    flow = CreateFlow(battleType);
  } catch (const std::out_of_range& missing) {
    engine::Log::Error(missing.what());
    return;
  }
  CleanupActiveFlow();
  // The overlay over the fight follows the mode; a scene without overlays has no switch to make.
  if (GameplayUI* overlays = GameplayUI::Existing())
    overlays->Enter(battleType == BattleType::Camp ? GameplayUI::GameplayType::Campaign
                                                   : GameplayUI::GameplayType::Dungeon);
  // Set before Enter, because Enter may run the first stage inside its own call and the signal
  // handlers find the mode through ActiveFlow.
  _currentActiveFlow = dynamic_cast<engine::Component*>(flow);
  if (LoadingBattle* loading = loadingBattle.Get()) loading->Loading();
  flow->MyTransform().SetActive(true);
  flow->Initialize(*this);
  RescanNavigation();
  _currentBattleType = battleType;
  flow->Enter(level, wave);
}

void BattleController::SetStateBattle(BattleState battleState) { ApplyBattleState(battleState, -1, -1); }

BaseCharacter* BattleController::GetTargetFor(BaseCharacter* unit) {
  if (!unit || unit->IsDie()) return nullptr;
  TargetingJobSystem* system =
      unit->Team() == TeamId::Player ? _playerTargetSystem.get() : _enemyTargetSystem.get();
  return system ? system->GetTargetFor(unit) : nullptr;
}

// The two tests cover one span: the outcome is pending from RequestCompleteFight until
// OnEndFightSignal takes it, and the resolving flag holds from there until the mode's OnEndFight
// returns.
bool BattleController::IsFightOutcomeLocked() const {
  return _isResolvingLevel || _pendingOutcome != LevelOutcome::None;
}

// The battle type and the state can outlive a stopped mode, so the active mode is tested as well.
// CompleteFight and EndFight still count as running.
bool BattleController::IsCampaignBattleRunning() const {
  return ActiveFlow() && _currentBattleType == BattleType::Camp && _stateBattle != BattleState::None &&
         _stateBattle != BattleState::EndBattle && _stateBattle != BattleState::ExitBattle;
}

void BattleController::StartStage(int level, int wave) {
  if (Korvex::Core::MonoSingletonSession::IsQuitting()) return;
  if (LoadingBattle* loading = loadingBattle.Get()) loading->Loading();
  _currentLevelPlaying = level;
  _currentWave = wave;
  _pendingOutcome = LevelOutcome::None;
  // Runs before StartBattle, so that units the mode adds in OnStartBattle or OnStartFight are not
  // swept away with the old ones.
  CleanupLevelUnits();
  ApplyBattleState(BattleState::StartBattle, level, wave);
  ApplyBattleState(BattleState::StartFight, -1, -1);
}

// The first outcome wins. If the last enemy and the hero die in one frame and Win is requested
// first, the state leaves StartFight within that call and the later Lose is dropped.
void BattleController::RequestCompleteFight(LevelOutcome outcome) {
  if (_stateBattle != BattleState::StartFight || _isResolvingLevel || outcome == LevelOutcome::None ||
      _pendingOutcome != LevelOutcome::None)
    return;
  // Stored before the state change, since OnCompleteFightSignal passes it to the mode inside this
  // call, and the fight may even reach EndFight before the call returns.
  _pendingOutcome = outcome;
  ApplyBattleState(BattleState::CompleteFight, -1, -1);
}

// With Lose pending, an override of Win ends the fight as Win and an override of None ends it as
// Lose; with nothing pending, None leaves the fight in CompleteFight.
void BattleController::FinishCompleteFight(LevelOutcome outcomeOverride) {
  if (_isResolvingLevel || _stateBattle != BattleState::CompleteFight) return;
  if (outcomeOverride != LevelOutcome::None)
    _pendingOutcome = outcomeOverride;
  else if (_pendingOutcome == LevelOutcome::None)
    return;
  ApplyBattleState(BattleState::EndFight, -1, -1);
}

void BattleController::ApplyBattleState(BattleState battleState, int startBattleLevel, int startBattleWave) {
  // Stored before the dispatch so that handlers see the new state. A handler may change the state
  // again, so on return _stateBattle can already be a later one.
  _stateBattle = battleState;
  switch (battleState) {
    case BattleState::StartBattle:
      // With stage (4, 2) current, a call with -1 and -1 dispatches (4, 2). The test is for
      // negative values because 0 is a real level and wave.
      GameSignal::Mode::OnStartBattle.Dispatch(startBattleLevel < 0 ? _currentLevelPlaying : startBattleLevel,
                                               startBattleWave < 0 ? _currentWave : startBattleWave);
      break;
    case BattleState::StartFight: GameSignal::Mode::OnStartFight.Dispatch(); break;
    case BattleState::CompleteFight: GameSignal::Mode::OnCompleteFight.Dispatch(); break;
    case BattleState::EndFight: GameSignal::Mode::OnEndFight.Dispatch(); break;
    case BattleState::EndBattle: GameSignal::Mode::OnEndBattle.Dispatch(); break;
    case BattleState::ExitBattle: GameSignal::Mode::OnExitBattle.Dispatch(); break;
    default:
      throw std::out_of_range(
          fmt::format("battleState: {} is not a battle state to enter.", static_cast<int>(battleState)));
  }
}

void BattleController::OnStartBattleSignal(int level, int wave) {
  if (IBattleFlow* flow = ActiveFlow()) flow->OnStartBattle(level, wave);
}

void BattleController::OnStartFightSignal() {
  SetUpdateManagerActive(true);
  if (IBattleFlow* flow = ActiveFlow()) flow->OnStartFight();
  // Waits until the mode's OnStartFight has returned and the frame ends before the grid is scanned
  // and the spawn is announced. The captured reference lets the callback stop if the controller is
  // gone by then.
  Korvex::Core::CoroutineExtension::WaitEndOfFrame(*this, [self = engine::Ref<BattleController>(this)] {
    if (!self) return;
    self->RescanNavigation();
    GameSignal::Game::Battle::OnCompleteSpawnUnit.Dispatch();
  });
}

void BattleController::OnCompleteFightSignal() {
  if (_isResolvingLevel) return;
  if (IBattleFlow* flow = ActiveFlow()) flow->OnCompleteFight(_pendingOutcome);
}

void BattleController::OnEndFightSignal() {
  if (_isResolvingLevel) return;
  // Until the mode returns, outcome requests and deaths are ignored, even when the mode starts the
  // next stage inside this call.
  _isResolvingLevel = true;
  // Switched off before the mode runs: a next stage started from OnEndFight switches it on again
  // in OnStartFightSignal, and switching it off afterwards would stop that new fight.
  SetUpdateManagerActive(false);
  LevelOutcome outcome = _pendingOutcome;
  _pendingOutcome = LevelOutcome::None;
  // Lowers the flag however the method is left, an exception from the mode included; a flag left
  // up would go on blocking outcomes.
  struct Clear {
    bool& flag;
    ~Clear() { flag = false; }
  } clear{_isResolvingLevel};
  if (IBattleFlow* flow = ActiveFlow()) flow->OnEndFight(outcome);
}

void BattleController::OnEndBattleSignal() {
  CleanupLevelUnits();
  CleanupActiveFlow();
}

void BattleController::OnCharacterDeadSignal(BaseCharacter& character) {
  if (_isResolvingLevel || _stateBattle != BattleState::StartFight) return;
  // The lists are updated before the mode is told, since its checks read them: with one hero, his
  // death empties PlayerUnits, and CheckLoseCondition then requests Lose.
  Erase(_characters, &character);
  Erase(_enemyUnits, &character);
  Erase(_playerUnits, &character);
  if (!dynamic_cast<EnemyCharacter*>(&character)) _playerUnitsDead.push_back(&character);
  if (IBattleFlow* flow = ActiveFlow()) flow->OnCharacterDead(character);
}

void BattleController::CleanupLevelUnits() {
  // Walks a copy, because a unit that disappears may be taken out of _characters through
  // ForgetUnit during the loop. Units whose death was handled left that list earlier and get no
  // OnDisappear here.
  std::vector<BaseCharacter*> units = _characters;
  for (BaseCharacter* unit : units) unit->OnDisappear();
  _enemyUnits.clear();
  _playerUnits.clear();
  _playerUnitsDead.clear();
  _characters.clear();
  // Choices made for the units just pooled must not be handed to whoever reuses them.
  if (_playerTargetSystem) _playerTargetSystem->ClearCache();
  if (_enemyTargetSystem) _enemyTargetSystem->ClearCache();
  if (BattleSetup* setup = BattleSetup::Existing()) setup->CleanAllUnitHolder();
}

void BattleController::CleanupActiveFlow() {
  IBattleFlow* flow = ActiveFlow();
  if (!flow) return;
  // The mode is still the active one during Exit; the reference is dropped only afterwards. With
  // no active mode the method has already returned, so a second call in a row changes nothing.
  flow->Exit();
  for (auto& [type, registered] : DicBattleFlow())
    if (auto* mode = dynamic_cast<IBattleFlow*>(registered.Get())) mode->MyTransform().SetActive(false);
  _currentActiveFlow.Reset();
  SetUpdateManagerActive(false);
  _pendingOutcome = LevelOutcome::None;
  _isResolvingLevel = false;
}

void BattleController::ForgetUnit(BaseCharacter& unit, bool alsoDead) {
  Erase(_characters, &unit);
  Erase(_enemyUnits, &unit);
  Erase(_playerUnits, &unit);
  if (alsoDead) Erase(_playerUnitsDead, &unit);
}

void BattleController::Update() {
  if (_stateBattle != BattleState::StartFight) return;
  _targetUpdateTimer -= engine::Time::DeltaTime();
  if (_targetUpdateTimer > 0) return;
  // The overshoot is dropped. With an interval of 0.2 and frames of 0.15, the timer goes 0.2,
  // 0.05, -0.1, so a refresh comes every 0.3 seconds.
  _targetUpdateTimer = targetUpdateInterval;
  if (_playerTargetSystem) {
    _playerTargetSystem->UpdateCharacterMap(_enemyUnits);
    _playerTargetSystem->Execute(_playerUnits, _enemyUnits, TargetSearchType::Nearest);
  }
  if (_enemyTargetSystem) {
    _enemyTargetSystem->UpdateCharacterMap(_playerUnits);
    _enemyTargetSystem->Execute(_enemyUnits, _playerUnits, TargetSearchType::Nearest);
  }
}

void BattleController::StartCampaignAtSavedStage() {
  Scripts::Model::PlayerProgressData& progress = Scripts::Model::PlayerModel::ProgressData();
  StartFlow(BattleType::Camp, progress.CurrentLevel, progress.CurrentWave);
}

void BattleController::OnChangeScreenView(ScreenType screenType) {
  if (screenType != ScreenType::GamePlayScreen) return;
  if (IsCampaignBattleRunning()) {
    // Stages are stored from 0 and shown from 1, so level 0, wave 2 reads "Normal 1-3". Widening
    // to 64 bits keeps the largest int from overflowing on the addition.
    std::string title =
        fmt::format("Normal {0}-{1}", int64_t{_currentLevelPlaying} + 1, int64_t{_currentWave} + 1);
    GameSignal::UI::OnChanegTopBarView.Dispatch(title);
    return;
  }
  if (Korvex::Core::MonoSingletonSession::IsQuitting()) return;
  // Dispatches OnEndBattle, whose handler clears the units and stops whatever mode still runs, a
  // dungeon included, before the campaign starts.
  SetStateBattle(BattleState::EndBattle);
  StartCampaignAtSavedStage();
}

// The fight stops where it stands, with no state change or signal; what the fight keeps beside its units,
// the battle skills and the pet companions, goes too, or it would go on casting while the mine is open.
void BattleController::OnSessionOpened() {
  // Stopping the mode first means a death reported while the units leave finds no mode to tell.
  // The state keeps its old value, yet IsCampaignBattleRunning is false because no mode is active.
  CleanupActiveFlow();
  CleanupLevelUnits();
  if (BattleSkillController* skills = BattleSkillController::Existing()) skills->ClearSkills();
  if (PetBattleFlow* pets = PetBattleFlow::Existing()) pets->CleanupPets();
}

// Starts the campaign whichever mode the session interrupted; a dungeon is not resumed.
void BattleController::OnSessionClosed() { StartCampaignAtSavedStage(); }

}  // namespace Games
