// A move state for enemies that stroll around their starting point, pausing between walks, until the hero
// comes within its own ranged range plus 1; from then on, for the rest of the unit's life, it chases.
#pragma once

#include "game/battle/fsm/base_move_state.h"

namespace Games {

class WanderingMoveState : public BaseMoveState {
 public:
  static constexpr int MaxPickAttempts = 8;

  float wanderRadius = 3;
  // The shortest and the longest pause, game seconds.
  engine::Vec2 waitTimeRange{1, 3};

  void OnCreate(BaseCharacter& character, engine::Animator* animator,
                std::function<void(BaseState&)> complete) override;
  void OnEnterState() override;
  void OnDefaultState() override;
  void OnExitState() override;
  void TickMovement() override;

  void StartWait();
  bool ShouldStopWandering() const { return _targetdetection; }
  bool IsWaiting() const { return _isWaiting; }
  engine::Vec3 WanderOrigin() const { return _wanderOrigin; }
  float DetectRadius() const;
  engine::Vec3 FindRandomWalkablePoint() const;

 private:
  void WalkToWanderPoint();

  engine::Vec3 _wanderOrigin{0, 0, 0};
  float _waitTimer = 0;
  bool _isWaiting = false;
  bool _wanderOriginInitialized = false;
  bool _targetdetection = false;
};

}  // namespace Games
