// Stand still. Enters whenever the unit lives and is not already idle; always lets the unit go.
#pragma once

#include "game/battle/fsm/base_state.h"

namespace Games {

class BaseIdleState : public BaseState {
 public:
  BaseIdleState() { stateId = StateID::Idle; }

  bool CanEnterState() const override;
  void OnEnterState() override;
  void OnExitState() override { Leave(); }
  void OnDefaultState() override { Leave(); }
  bool IsOnIdle() const { return _isOnIdle; }

 private:
  void Leave();
  bool _isOnIdle = false;
};

}  // namespace Games
