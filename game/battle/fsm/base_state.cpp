/*
 * Binds a state to its unit, animator and completion callback, and gives the concrete states
 * shared helpers for animator flags and target refresh. OnCreate has to run first: until then the
 * unit and animator references are empty and the helpers do nothing.
 */
#include "game/battle/fsm/base_state.h"

#include "game/battle/fsm/unit_anim_params.h"
#include "game/battle/units/base_character.h"
#include "platform/animation/animator.h"

namespace Games {

void BaseState::OnCreate(BaseCharacter& character, engine::Animator* animator,
                         std::function<void(BaseState&)> complete) {
  _myCharacter = &character;
  _animator = animator;
  OnComplete = std::move(complete);
}

void BaseState::UpdateTargetIfNeeded() {
  if (BaseCharacter* unit = MyCharacter()) unit->UpdateTargetIfNeeded();
}

void BaseState::SetAnimatorBool(uint32_t parameter, bool value) {
  if (engine::Animator* animator = _animator.Get()) animator->SetBool(parameter, value);
}

void BaseState::ResetCombatAnimatorBools() {
  SetAnimatorBool(UnitAnimParams::IsAttacking, false);
  SetAnimatorBool(UnitAnimParams::IsDying, false);
}

// Writes all three flags each time, so a state that enters also clears what the one before left
// set.
void BaseState::SetAnimatorFlags(bool isIdle, bool isAttacking, bool isDying) {
  SetAnimatorBool(UnitAnimParams::IsIdle, isIdle);
  SetAnimatorBool(UnitAnimParams::IsAttacking, isAttacking);
  SetAnimatorBool(UnitAnimParams::IsDying, isDying);
}

void BaseState::SetAnimator(engine::Animator* animator) { _animator = animator; }

}  // namespace Games
