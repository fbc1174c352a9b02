// Walk to the point from which the target can be hit, turning the unit's visual toward the target at
// _rotateSpeed degrees per game second. Holds the unit while a living target is out of range.
#pragma once

#include "game/battle/fsm/base_state.h"
#include "game/battle/units/unit_ref.h"
#include "platform/base/math.h"

namespace Games {

class BaseMoveState : public BaseState {
 public:
  BaseMoveState() { stateId = StateID::Move; }

  float rotateSpeed = 360;

  // The unit lives, a living target is out of attack range, and the unit can walk.
  virtual bool IsCanMove() const;
  bool CanEnterState() const override { return IsCanMove(); }
  bool CanExitState() const override { return !IsCanMove(); }
  void OnEnterState() override;
  void OnDefaultState() override;
  void OnExitState() override;
  void TickMovement() override;

  // The signed angle in degrees from up (0, 1) to the direction, counter-clockwise; 0 for no direction.
  static float AngleFromUp(engine::Vec2 direction);

 protected:
  // The chase step: walk to the approach point of the target, or stop without one; then turn.
  void ChaseMovement();
  // Turns toward the target, or along the walking direction without one (or when asked).
  void LookAt(bool towardTarget = true);
  void StopWalking();

  engine::Vec3 _lastPos{0, 0, 0};

 private:
  // Set once the walk to the approach point ended short of the attack distance (the point lies in an
  // obstacle and the nearest reachable one is too far): the unit then walks to the target itself.
  bool _chaseTargetItself = false;
  UnitRef _chasedTarget;
};

}  // namespace Games
