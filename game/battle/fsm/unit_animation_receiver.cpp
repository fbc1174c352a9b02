/*
 * Turns the name of a clip event into a call on the unit's attack or die state, looked up in the
 * state machine's table at each event. Names other than the three compared here have no effect.
 */
#include "game/battle/fsm/unit_animation_receiver.h"

#include "game/battle/fsm/base_character_state_machine.h"
#include "game/battle/fsm/base_die_state.h"
#include "game/battle/fsm/base_normal_attack_state.h"
#include "platform/scene/object.h"

namespace Games {

void UnitAnimationReceiver::OnAnimationEvent(const std::string& name) {
  // A failed search leaves the reference empty, so the next event searches again.
  if (!stateMachine) stateMachine = Owner().GetInParent<BaseCharacterStateMachine>();
  BaseCharacterStateMachine* machine = stateMachine.Get();
  if (!machine) return;
  const auto& states = machine->StateDic();
  auto attack = states.find(StateID::Attack);
  // A missing attack state and one of another class both give null, and the attack events then do
  // nothing.
  auto* attackState = attack != states.end() ? dynamic_cast<BaseNormalAttackState*>(attack->second) : nullptr;
  if (name == IState::EventNames::AttackEvent) {
    if (attackState) attackState->OnAttackAnimationHit();
  } else if (name == IState::EventNames::AttackEndEvent) {
    if (attackState) attackState->OnAttackAnimationCompleted();
  } else if (name == IState::EventNames::DieEndEvent) {
    auto die = states.find(StateID::Die);
    if (auto* dieState = die != states.end() ? dynamic_cast<BaseDieState*>(die->second) : nullptr)
      dieState->OnDieAnimationCompleted();
  }
}

}  // namespace Games
