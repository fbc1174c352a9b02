// The base of the three battle modes. It keeps the controller it was initialised with, ends a decided fight
// at once (the campaign waits instead), and gives the modes the two outcome tests they share.
#pragma once

#include "game/battle/controller/i_battle_flow.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Games {

class BattleFlowBase : public engine::Component, public IBattleFlow {
 public:
  BattleController* Controller() const;

  void Initialize(BattleController& controller) override;
  // Ends the fight at once when it has an outcome: no delay between CompleteFight and EndFight.
  void OnCompleteFight(LevelOutcome outcome) override;
  engine::Object& MyTransform() override { return Owner(); }

  void RequestFightOutcome(LevelOutcome outcome);
  // Requests a win when every enemy was spawned and none is left.
  void CheckWinCondition(bool allEnemiesSpawned, bool noEnemiesLeft);
  // Requests a loss when no player-side unit lives.
  void CheckLoseCondition();

 private:
  engine::Ref<BattleController> _controller;
};

}  // namespace Games
