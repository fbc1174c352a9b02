// Attack on an interval of the unit's attack speed (1 / AttackSpeed, 0.1 to 10 engine seconds), through the
// attack clip's events: the strike deals the hit, the end lets the unit go to Move or Idle. The interval
// runs down every frame, also while the unit walks.
#pragma once

#include "game/battle/fsm/base_state.h"
#include "platform/animation/tween.h"

namespace Games {

class BaseNormalAttackState : public BaseState {
 public:
  static constexpr float LookDuration = 0.15f;

  BaseNormalAttackState() { stateId = StateID::Attack; }

  float TimeBetweenAttack() const;
  bool IsReady() const { return _isCanEnter; }
  float TimeLeft() const { return _timeCount; }

  bool CanEnterState() const override;
  void Tick() override;
  void OnEnterState() override;
  void OnDefaultState() override;
  void OnExitState() override;

  // The strike frame of the attack clip.
  void OnAttackAnimationHit();
  // The end of the attack clip.
  void OnAttackAnimationCompleted();
  void NormalAttack();
  // Melee: one hit through the damage rules. Ranged: a projectile of the current weapon, when it has one.
  virtual void MakeDamage();
  void LookAt(bool instant);

 private:
  bool HasTargetInRange() const;

  engine::Tween _lookTween;
  float _timeCount = 0;
  bool _isCanEnter = false;
};

}  // namespace Games
