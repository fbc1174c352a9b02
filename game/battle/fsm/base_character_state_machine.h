// The state machine of one unit over its four states: die, attack, move and idle. Every frame every state
// ticks and the states are offered in priority order (Die 13, Attack 10, Move 7, Idle 0); the first one that
// the current state lets in and that wants to enter becomes current, so at most one change happens a frame.
// In the late update the current state moves the unit. Death is always forced and never left.
#pragma once

#include <map>
#include <vector>

#include "game/battle/fsm/base_state.h"
#include "game/battle/fsm/i_state_machine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace engine {
class Animator;
}

namespace Games {

class BaseCharacter;

class BaseCharacterStateMachine : public engine::Component, public IStateMachine<BaseState> {
 public:
  BaseCharacterStateMachine();

  // The unit's states; filled with every BaseState of the object when left empty. Sorted by priority at
  // start.
  std::vector<engine::Ref<BaseState>> heroStates;

  BaseState* CurrentState() const override { return _currentState.Get(); }
  void SetCurrentState(BaseState* state) override { _currentState = state; }
  BaseState* PreviousState() const override { return _previousState.Get(); }
  void SetPreviousState(BaseState* state) override { _previousState = state; }
  // A state that could enter but found the current state unwilling to exit; cleared by every change.
  BaseState* NextState() const override { return _nextState.Get(); }
  void SetNextState(BaseState* state) override { _nextState = state; }
  BaseCharacter* MyCharacter() const { return _myCharacter.Get(); }

  bool IsUpdateTick() const { return _isUpdateTick; }
  void SetUpdateTick(bool flag) { _isUpdateTick = flag; }
  void OnActiveUpdateTick() { _isUpdateTick = true; }

  // Binds the states to the unit, sorts them and enters Idle with the update flag off.
  void OnCreate(BaseCharacter& character, engine::Animator* animator);
  // Raises std::invalid_argument when two states share an ID.
  const std::map<StateID, BaseState*>& StateDic();
  // Raises std::out_of_range for an ID the unit does not carry.
  BaseState& GetState(StateID id);
  void AddState(BaseState& state);
  int Priority(StateID id) const { return _stateExecution.at(id); }

  bool IsCanSetState(const BaseState& state) const override;
  bool TrySetState(BaseState& state) override;
  bool TrySetState(StateID id) override;
  void SetState(BaseState& state) override;
  void ForceSetState(BaseState& state) override { SetState(state); }
  void ForceSetState(StateID id) override { SetState(GetState(id)); }
  void ForceSetStateClick(BaseState& state) override;
  void ForceSetStateClick(StateID id) override;
  void ForceStateButDontChangeState(StateID id) override;
  bool IsCanSetStates(const std::vector<StateID>& states) const override;
  // Runs the current state's exit and enter steps again (after the animator's clips were swapped).
  void RefreshAnimatorState();
  void OnCompleteState(BaseState&) override {}
  void Tick() override;
  void TickMovement();

 private:
  void CollectStatesIfEmpty();
  void SortStates();

  bool _isUpdateTick = false;
  bool _stateDicBuilt = false;
  std::map<StateID, BaseState*> _stateDic;
  engine::Ref<BaseState> _previousState;
  engine::Ref<BaseState> _nextState;
  engine::Ref<BaseCharacter> _myCharacter;
  engine::Ref<BaseState> _currentState;
  std::map<StateID, int> _stateExecution;
};

}  // namespace Games
