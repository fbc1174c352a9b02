/*
 * Runs a loop of walking to a random point, pausing and walking again, until a target comes close
 * enough to chase. TickMovement drives it each time: it reads _targetdetection first, and once
 * that is set the wandering branch is no longer reached. Entering, defaulting and leaving the
 * state reset the pause but keep the origin and the detection; OnCreate resets these two.
 */
#include "game/battle/fsm/wandering_move_state.h"

#include <cmath>

#include "core/time_manager.h"
#include "game/battle/units/base_character.h"
#include "platform/base/random.h"
#include "platform/navigation/nav_grid.h"
#include "platform/scene/time.h"

namespace Games {

void WanderingMoveState::OnCreate(BaseCharacter& character, engine::Animator* animator,
                                  std::function<void(BaseState&)> complete) {
  _wanderOriginInitialized = false;
  _targetdetection = false;
  BaseMoveState::OnCreate(character, animator, std::move(complete));
}

void WanderingMoveState::OnEnterState() {
  BaseCharacter* unit = MyCharacter();
  // The origin is taken at the first entry after OnCreate. Later entries keep it, so the walks
  // stay centred on one place instead of drifting with the unit.
  if (!_wanderOriginInitialized && unit) {
    _wanderOrigin = unit->Position();
    _wanderOriginInitialized = true;
  }
  _isWaiting = false;
  _waitTimer = 0;
  BaseMoveState::OnEnterState();
  if (!_targetdetection) WalkToWanderPoint();
}

void WanderingMoveState::OnDefaultState() {
  _isWaiting = false;
  _waitTimer = 0;
  BaseMoveState::OnDefaultState();
}

void WanderingMoveState::OnExitState() {
  _isWaiting = false;
  _waitTimer = 0;
  BaseMoveState::OnExitState();
}

float WanderingMoveState::DetectRadius() const {
  BaseCharacter* unit = MyCharacter();
  BaseCharacter* target = unit && unit->IsHasTarget() ? unit->Target() : nullptr;
  // The reach comes from the target's stats, not this unit's: a target with a RangedRange of 5 is
  // noticed at 6 or nearer.
  if (target) return target->Stats().GetStatValue(CharacterStatType::RangedRange) + 1;
  return wanderRadius;
}

void WanderingMoveState::StartWait() {
  _isWaiting = true;
  _waitTimer = engine::Random::Range(waitTimeRange.x, waitTimeRange.y);
}

void WanderingMoveState::WalkToWanderPoint() {
  if (BaseCharacter* unit = MyCharacter()) unit->SetDestination(FindRandomWalkablePoint());
}

// Picks a point in the circle around the origin and moves it to the nearest walkable place. With
// the origin at (10, 4) and an offset of (1, -2), the candidate is (11, 2). Without a grid the
// first candidate is taken as it is.
engine::Vec3 WanderingMoveState::FindRandomWalkablePoint() const {
  if (wanderRadius <= 0) return _wanderOrigin;
  engine::NavGrid* grid = engine::NavGrid::Active();
  for (int attempt = 0; attempt < MaxPickAttempts; ++attempt) {
    const engine::Vec2 offset = engine::Random::InsideUnitCircle() * wanderRadius;
    engine::Vec3 candidate{_wanderOrigin.x + offset.x, _wanderOrigin.y + offset.y, _wanderOrigin.z};
    if (!grid) return candidate;
    if (std::optional<engine::Vec2> nearest = grid->NearestWalkable(engine::Vec2(candidate)))
      if (grid->IsWalkable(*nearest)) return {nearest->x, nearest->y, _wanderOrigin.z};
  }
  // Reached when no attempt found a walkable place; going back to the origin gives the unit a
  // destination all the same.
  return _wanderOrigin;
}

void WanderingMoveState::TickMovement() {
  if (_targetdetection) {
    _isWaiting = false;
    if (IsCanExitState || !IsCanMove()) {
      StopWalking();
      return;
    }
    ChaseMovement();
    return;
  }
  BaseCharacter* unit = MyCharacter();
  if (!unit || IsCanExitState || !IsCanMove()) {
    StopWalking();
    return;
  }
  unit->SetupSpeed();
  BaseCharacter* target = unit->IsHasTarget() ? unit->Target() : nullptr;
  if (target) {
    engine::Vec2 offset = engine::Vec2(target->Position()) - engine::Vec2(unit->Position());
    if (glm::length(offset) <= DetectRadius()) {
      // This tick just stops the walk; the chase begins at the next one, through the branch at the
      // top.
      _targetdetection = true;
      StopWalking();
      return;
    }
  }
  if (!_isWaiting) {
    LookAt(false);
    if (unit->HasReachedDestination()) {
      StopWalking();
      StartWait();
    } else if (!unit->HasActivePath()) {
      WalkToWanderPoint();
    }
    return;
  }
  // The pause follows the game speed: at a speed of 2, a pause of 3 is over after 1.5 seconds of
  // frame time.
  _waitTimer -= engine::Time::DeltaTime() * Korvex::Core::TimeManager::GameSpeed();
  if (_waitTimer <= 0) {
    _isWaiting = false;
    WalkToWanderPoint();
  }
}

}  // namespace Games
