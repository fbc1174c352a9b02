/*
 * Drives one unit through its states: one is current, and a change runs the old state's exit
 * before the new state's entry. Tick runs the states marked for it in list order and offers each
 * as the next current state, accepting at most one such offer per tick. TrySetState asks the
 * states for permission, whereas SetState changes without asking. Lookups by id use a map built on
 * demand from the state list, which AddState marks as outdated.
 */
#include "game/battle/fsm/base_character_state_machine.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "game/battle/units/base_character.h"
#include "platform/scene/object.h"

namespace Games {

BaseCharacterStateMachine::BaseCharacterStateMachine()
    : _stateExecution{{StateID::Die, 13}, {StateID::Attack, 10}, {StateID::Move, 7}, {StateID::Idle, 0}} {}

void BaseCharacterStateMachine::CollectStatesIfEmpty() {
  // A list filled beforehand is kept, so a repeated OnCreate does not collect the same states
  // twice.
  if (!heroStates.empty()) return;
  for (BaseState* state : Owner().GetAll<BaseState>()) heroStates.emplace_back(state);
}

// Higher priorities come first, because Tick accepts the first state in list order that may enter.
// Emptied references count as -1, and states of equal priority keep their order.
void BaseCharacterStateMachine::SortStates() {
  std::stable_sort(heroStates.begin(), heroStates.end(), [this](const auto& a, const auto& b) {
    int pa = a ? Priority(a->GetStateID()) : -1;
    int pb = b ? Priority(b->GetStateID()) : -1;
    return pa > pb;
  });
}

void BaseCharacterStateMachine::OnCreate(BaseCharacter& character, engine::Animator* animator) {
  _myCharacter = &character;
  _isUpdateTick = false;
  CollectStatesIfEmpty();
  for (auto& state : heroStates)
    if (state) state->OnCreate(character, animator, [this](BaseState& done) { OnCompleteState(done); });
  SortStates();
  ForceSetState(StateID::Idle);
}

const std::map<StateID, BaseState*>& BaseCharacterStateMachine::StateDic() {
  if (_stateDicBuilt) return _stateDic;
  CollectStatesIfEmpty();
  // Filled aside and moved in at the end, so a duplicate id throws without leaving a half-built
  // map in use.
  std::map<StateID, BaseState*> built;
  for (auto& state : heroStates) {
    if (!state) continue;
    if (!built.emplace(state->GetStateID(), state.Get()).second)
      throw std::invalid_argument(
          fmt::format("Two states with the ID {} on one unit.", static_cast<int>(state->GetStateID())));
  }
  _stateDic = std::move(built);
  _stateDicBuilt = true;
  return _stateDic;
}

BaseState& BaseCharacterStateMachine::GetState(StateID id) {
  const auto& states = StateDic();
  auto found = states.find(id);
  if (found == states.end() || !found->second)
    throw std::out_of_range(fmt::format("The unit carries no state with the ID {}.", static_cast<int>(id)));
  return *found->second;
}

void BaseCharacterStateMachine::AddState(BaseState& state) {
  heroStates.emplace_back(&state);
  std::stable_sort(heroStates.begin(), heroStates.end(), [](const auto& a, const auto& b) {
    return (a ? static_cast<int>(a->GetStateID()) : 99) < (b ? static_cast<int>(b->GetStateID()) : 99);
  });
  _stateDicBuilt = false;
}

bool BaseCharacterStateMachine::IsCanSetState(const BaseState& state) const {
  BaseState* current = CurrentState();
  if (!current) return state.CanEnterState();
  const auto& reachable = current->CanEnterToStates();
  bool listed = std::find(reachable.begin(), reachable.end(), state.GetStateID()) != reachable.end();
  return listed && current->CanExitState() && state.CanEnterState();
}

bool BaseCharacterStateMachine::TrySetState(BaseState& state) {
  if (IsCanSetState(state)) {
    SetState(state);
    return true;
  }
  BaseState* current = CurrentState();
  // The request is remembered but still reported as refused. A newer one replaces it, and SetState
  // clears it.
  if (state.CanEnterState() && current && !current->CanExitState()) _nextState = &state;
  return false;
}

bool BaseCharacterStateMachine::TrySetState(StateID id) { return TrySetState(GetState(id)); }

void BaseCharacterStateMachine::SetState(BaseState& state) {
  engine::Ref<BaseState> next(&state);
  if (BaseState* current = CurrentState()) {
    current->OnDefaultState();
    current->OnExitState();
  }
  _previousState = _currentState;
  _currentState = next;
  // Both updates and this reset precede the entry: OnEnterState finds its own state current, and a
  // request it makes is not wiped.
  _nextState.Reset();
  if (BaseState* entered = next.Get()) entered->OnEnterState();
}

void BaseCharacterStateMachine::ForceSetStateClick(BaseState& state) {
  if (state.CanExitState()) SetState(state);
}

void BaseCharacterStateMachine::ForceSetStateClick(StateID id) {
  for (auto& state : heroStates)
    if (state && state->GetStateID() == id) {
      ForceSetStateClick(*state);
      return;
    }
}

// Runs the entry alone: the current state gets no exit and stays current, and CanEnterState is not
// asked.
void BaseCharacterStateMachine::ForceStateButDontChangeState(StateID id) {
  for (auto& state : heroStates)
    if (state && state->GetStateID() == id) {
      state->OnEnterState();
      return;
    }
}

// True if at least one of the given states could be entered now; unlike IsCanSetState, it does not
// consult the current state's reachable list. The current state itself does not count: with Attack
// current and free to exit, asking for Attack gives false, and asking for Attack and Move depends
// on Move alone.
bool BaseCharacterStateMachine::IsCanSetStates(const std::vector<StateID>& states) const {
  BaseState* current = CurrentState();
  if (current && !current->CanExitState()) return false;
  for (StateID id : states) {
    if (current && current->GetStateID() == id) continue;
    auto found = _stateDic.find(id);
    BaseState* state = found != _stateDic.end() ? found->second : nullptr;
    if (!state)
      for (auto& listed : heroStates)
        if (listed && listed->GetStateID() == id) state = listed.Get();
    if (state && state->CanEnterState()) return true;
  }
  return false;
}

void BaseCharacterStateMachine::RefreshAnimatorState() {
  if (BaseState* current = CurrentState()) ForceSetState(current->GetStateID());
}

void BaseCharacterStateMachine::Tick() {
  if (!_isUpdateTick) return;
  bool changed = false;
  // A copy: a state's tick may end the unit's life and change the list's owner.
  std::vector<engine::Ref<BaseState>> states = heroStates;
  for (auto& ref : states) {
    BaseState* state = ref.Get();
    if (!state || !state->IsExecutedByFsm()) continue;
    state->Tick();
    if (!_isUpdateTick) return;
    // After a change the remaining states still tick but are no longer offered. The reference is
    // tested again because the tick may have destroyed the state.
    if (!changed && ref) changed = TrySetState(*state);
  }
}

void BaseCharacterStateMachine::TickMovement() {
  if (!_isUpdateTick) return;
  // Unlike Tick, this reaches the current state alone.
  if (BaseState* current = CurrentState()) current->TickMovement();
}

}  // namespace Games
