/*
 * Turns a mode's view of the fight into calls on its controller: the win and loss tests request an
 * outcome, and a decided fight is ended at once, with nothing done while no controller is held.
 */
#include "game/battle/controller/battle_flow_base.h"

#include "game/battle/controller/battle_controller.h"

namespace Games {

BattleController* BattleFlowBase::Controller() const { return _controller.Get(); }

void BattleFlowBase::Initialize(BattleController& controller) { _controller = &controller; }

void BattleFlowBase::OnCompleteFight(LevelOutcome outcome) {
  if (outcome == LevelOutcome::None) return;
  // None as the override keeps the pending outcome, which is the one passed in here.
  if (BattleController* controller = Controller()) controller->FinishCompleteFight(LevelOutcome::None);
}

void BattleFlowBase::RequestFightOutcome(LevelOutcome outcome) {
  if (BattleController* controller = Controller()) controller->RequestCompleteFight(outcome);
}

void BattleFlowBase::CheckWinCondition(bool allEnemiesSpawned, bool noEnemiesLeft) {
  if (allEnemiesSpawned && noEnemiesLeft) RequestFightOutcome(LevelOutcome::Win);
}

void BattleFlowBase::CheckLoseCondition() {
  if (BattleController::PlayerUnits().empty()) RequestFightOutcome(LevelOutcome::Lose);
}

}  // namespace Games
