// Play death. Always wants to enter (death is forced) and refuses every exit while it is current.
#pragma once

#include "game/battle/fsm/base_state.h"

namespace Games {

class BaseDieState : public BaseState {
 public:
  BaseDieState() { stateId = StateID::Die; }

  bool CanEnterState() const override { return true; }
  void OnEnterState() override;
  void OnDefaultState() override;
  void OnExitState() override;
  void OnDieAnimationCompleted() {}
};

}  // namespace Games
