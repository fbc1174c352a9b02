// A battle mode as the battle controller drives it: the campaign or one of the two dungeons. The controller
// calls these in the order of a stage: Initialize and Enter when the mode starts (Enter ends by calling the
// controller's StartStage), then OnStartBattle, OnStartFight, OnCompleteFight and OnEndFight once per stage,
// OnCharacterDead for every death during a fight, and Exit when the mode is stopped.
#pragma once

#include "game/battle/battle_type.h"
#include "game/battle/level_outcome.h"

namespace engine {
class Object;
}

namespace Games {

class BaseCharacter;
class BattleController;

class IBattleFlow {
 public:
  virtual BattleType Type() const = 0;
  // Every enemy of the current fight has been spawned.
  virtual bool IsSpawnEnemyAll() const = 0;
  // The mode's scene object, shown and hidden by the controller.
  virtual engine::Object& MyTransform() = 0;
  virtual void Initialize(BattleController& controller) = 0;
  virtual void Enter(int level, int wave) = 0;
  virtual void Exit() = 0;
  virtual void OnStartBattle(int level, int wave) = 0;
  virtual void OnStartFight() = 0;
  virtual void OnCompleteFight(LevelOutcome outcome) = 0;
  virtual void OnEndFight(LevelOutcome outcome) = 0;
  virtual void OnCharacterDead(BaseCharacter& character) = 0;

 protected:
  ~IBattleFlow() = default;
};

}  // namespace Games
