// One state of a unit's state machine. Every frame each state ticks (by default refreshing the unit's
// target) and is offered to become current in priority order; the machine enters a state only when the
// current state lists it, is willing to exit, and the state wants to enter.
#pragma once

#include <functional>
#include <vector>

#include "game/battle/fsm/i_state.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace engine {
class Animator;
}

namespace Games {

class BaseCharacter;

class BaseState : public engine::Component, public IState {
 public:
  bool isExecutedByFsm = true;
  StateID stateId = StateID::Idle;
  // The states that may follow this one through TrySetState.
  std::vector<StateID> canEnterToStates;
  bool IsCanExitState = true;
  std::function<void(BaseState&)> OnComplete;

  StateID GetStateID() const { return stateId; }
  bool IsExecutedByFsm() const { return isExecutedByFsm; }
  const std::vector<StateID>& CanEnterToStates() const { return canEnterToStates; }
  BaseCharacter* MyCharacter() const { return _myCharacter.Get(); }
  engine::Animator* GetAnimator() const { return _animator.Get(); }

  virtual bool CanEnterState() const = 0;
  virtual bool CanExitState() const { return IsCanExitState; }
  virtual void OnCreate(BaseCharacter& character, engine::Animator* animator,
                        std::function<void(BaseState&)> complete);
  virtual void OnEnterState() { RunState(); }
  virtual void OnExitState() {}
  // Runs before OnExitState on every change away from this state.
  virtual void OnDefaultState() {}
  virtual void RunState() {}
  virtual void Tick() { UpdateTargetIfNeeded(); }
  // The late per-frame movement of the current state.
  virtual void TickMovement() {}

  void UpdateTargetIfNeeded();
  // Only when an animator is set.
  void SetAnimatorBool(uint32_t parameter, bool value);
  void ResetCombatAnimatorBools();
  // The three flags a state sets when it runs.
  void SetAnimatorFlags(bool isIdle, bool isAttacking, bool isDying);
  // The animator of the unit may be swapped with its weapon; states then follow the new one.
  void SetAnimator(engine::Animator* animator);

 private:
  engine::Ref<engine::Animator> _animator;
  engine::Ref<BaseCharacter> _myCharacter;
};

}  // namespace Games
