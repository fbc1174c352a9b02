/*
 * Raises the death animation flag on entry and clears it on both ways out, keeping the exit flag
 * closed while death is current.
 */
#include "game/battle/fsm/base_die_state.h"

#include "game/battle/fsm/unit_anim_params.h"

namespace Games {

void BaseDieState::OnEnterState() {
  IsCanExitState = false;
  SetAnimatorFlags(false, false, true);
  BaseState::OnEnterState();
}

void BaseDieState::OnDefaultState() {
  IsCanExitState = true;
  SetAnimatorBool(UnitAnimParams::IsDying, false);
}

void BaseDieState::OnExitState() {
  IsCanExitState = false;
  SetAnimatorBool(UnitAnimParams::IsDying, false);
}

}  // namespace Games
