// What a state machine over states of type T offers.
#pragma once

#include <vector>

#include "game/battle/fsm/i_state.h"

namespace Games {

// Pure interface with no code or data of its own. The current, previous and next state are read
// and written as pointers, so a slot can be empty, while the transition calls take a reference or
// a StateID and so name a definite state.
template <typename T>
class IStateMachine {
 public:
  virtual T* CurrentState() const = 0;
  virtual void SetCurrentState(T* state) = 0;
  virtual T* PreviousState() const = 0;
  virtual void SetPreviousState(T* state) = 0;
  virtual T* NextState() const = 0;
  virtual void SetNextState(T* state) = 0;
  virtual bool TrySetState(T& state) = 0;
  virtual bool TrySetState(StateID id) = 0;
  virtual void ForceSetState(T& state) = 0;
  virtual void ForceSetState(StateID id) = 0;
  virtual void ForceStateButDontChangeState(StateID id) = 0;
  virtual void ForceSetStateClick(T& state) = 0;
  virtual void ForceSetStateClick(StateID id) = 0;
  virtual bool IsCanSetState(const T& state) const = 0;
  virtual bool IsCanSetStates(const std::vector<StateID>& states) const = 0;
  virtual void SetState(T& state) = 0;
  virtual void OnCompleteState(T& state) = 0;
  virtual void Tick() = 0;

 protected:
  // Protected and not virtual: a machine cannot be deleted through this interface, so its owner
  // must destroy it as its concrete type.
  ~IStateMachine() = default;
};

}  // namespace Games
