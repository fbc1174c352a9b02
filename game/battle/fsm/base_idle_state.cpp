/*
 * Stops the unit's movement and shows the idle pose, with _isOnIdle barring a second entry until
 * either of the two leaving steps clears it.
 */
#include "game/battle/fsm/base_idle_state.h"

#include "game/battle/fsm/unit_anim_params.h"
#include "game/battle/units/base_character.h"

namespace Games {

bool BaseIdleState::CanEnterState() const {
  BaseCharacter* unit = MyCharacter();
  return unit && !unit->IsDie() && !_isOnIdle;
}

void BaseIdleState::OnEnterState() {
  _isOnIdle = true;
  if (BaseCharacter* unit = MyCharacter()) unit->ResetMovement();
  SetAnimatorFlags(true, false, false);
  BaseState::OnEnterState();
}

void BaseIdleState::Leave() {
  SetAnimatorBool(UnitAnimParams::IsIdle, false);
  _isOnIdle = false;
}

}  // namespace Games
