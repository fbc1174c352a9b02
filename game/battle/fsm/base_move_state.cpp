/*
 * Walks the unit toward its target in the late movement step and turns its visual by a bounded
 * amount each time. Entry clears the chase memory; each step then refreshes the target, sets the
 * destination and calls LookAt, which also stores the position that the next call uses for the
 * walking direction. Losing the target, or the need to move, resets the movement.
 */
#include "game/battle/fsm/base_move_state.h"

#include <cmath>

#include "core/time_manager.h"
#include "game/battle/fsm/unit_anim_params.h"
#include "game/battle/units/base_character.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace Games {

bool BaseMoveState::IsCanMove() const {
  BaseCharacter* unit = MyCharacter();
  return unit && !unit->IsDie() && unit->IsNeedMoveToPosition() && unit->GetMovementSpeed() > 0;
}

// Negating x makes left positive: (-1, 0) gives 90 and (1, 0) gives -90.
float BaseMoveState::AngleFromUp(engine::Vec2 direction) {
  if (direction.x == 0 && direction.y == 0) return 0;
  // atan2 of the direction measured from +y, counter-clockwise positive.
  return std::atan2(-direction.x, direction.y) * 180.0f / 3.14159265358979f;
}

void BaseMoveState::StopWalking() {
  if (BaseCharacter* unit = MyCharacter()) unit->ResetMovement();
}

void BaseMoveState::OnEnterState() {
  // CanExitState asks IsCanMove in this class and not this flag; the flag gates TickMovement, so
  // walking stops once OnDefaultState has set it.
  IsCanExitState = false;
  _chaseTargetItself = false;
  _chasedTarget.Reset();
  if (BaseCharacter* unit = MyCharacter()) _lastPos = unit->Position();
  LookAt();
  SetAnimatorFlags(true, false, false);
  BaseState::OnEnterState();
}

void BaseMoveState::OnDefaultState() {
  IsCanExitState = true;
  SetAnimatorBool(UnitAnimParams::IsIdle, false);
}

void BaseMoveState::OnExitState() {
  IsCanExitState = true;
  SetAnimatorBool(UnitAnimParams::IsIdle, false);
  StopWalking();
}

void BaseMoveState::TickMovement() {
  if (IsCanExitState || !IsCanMove()) {
    StopWalking();
    return;
  }
  ChaseMovement();
}

void BaseMoveState::ChaseMovement() {
  BaseCharacter* unit = MyCharacter();
  if (!unit) return;
  UpdateTargetIfNeeded();
  unit->SetupSpeed();
  BaseCharacter* target = unit->IsHasTarget() ? unit->Target() : nullptr;
  if (!target) {
    StopWalking();
    LookAt();
    return;
  }
  // The switch to the target's own position was earned against one target, so a new target starts
  // again from its approach point.
  if (_chasedTarget.Get() != target) {
    _chasedTarget = target;
    _chaseTargetItself = false;
  }
  // Arrived where the path to the approach point ends, yet still out of reach: without this the unit would
  // stand there for good, and so would a fight whose last two units face each other across a rock.
  if (!_chaseTargetItself && unit->HasReachedDestination() && unit->IsNeedMoveToPosition())
    _chaseTargetItself = true;
  unit->SetDestination(_chaseTargetItself ? target->Position() : unit->GetAttackApproachDestination());
  LookAt();
}

void BaseMoveState::LookAt(bool towardTarget) {
  BaseCharacter* unit = MyCharacter();
  if (!unit) return;
  engine::Object* visual = unit->VisualTransform();
  engine::Vec3 position = unit->Position();
  if (visual) {
    BaseCharacter* target = towardTarget && unit->IsHasTarget() ? unit->Target() : nullptr;
    engine::Vec2 direction = target ? engine::Vec2(target->Position()) - engine::Vec2(position)
                                    : engine::Vec2(position) - engine::Vec2(_lastPos);
    float goal = AngleFromUp(direction);
    engine::Transform& transform = visual->GetTransform();
    float current = transform.LocalRotation();
    // The remainder picks the shorter way round: from 170 to -170 delta is 20, not -340, and with
    // a step of 7.2 the rotation becomes 177.2. Once delta is within the step the goal is set
    // exactly, so the turn does not overshoot.
    float delta = std::remainder(goal - current, 360.0f);
    float step = rotateSpeed * engine::Time::DeltaTime() * Korvex::Core::TimeManager::GameSpeed();
    transform.SetLocalRotation(std::fabs(delta) <= step ? goal : current + (delta > 0 ? step : -step));
  }
  _lastPos = position;
}

}  // namespace Games
