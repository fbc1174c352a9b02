// A pooled projectile that flies in an arc from its start point to its target's hit point, hits when it
// comes close enough, deals its damage and goes back to the pool. Callers launch it in one order: a clone
// from the pool under the battle's projectile holder, Init(attacker) or Init(), SetTargetCharacter,
// SetInitPosition, SetDmg, then Launch. The target and the attacker are held for their present life only:
// when the target goes back to the pool the projectile flies on to the last point it aimed at and deals
// nothing there, whoever reuses that unit. Init() leaves the attacker as it was.
#pragma once

#include <vector>

#include "game/battle/projectiles/projectile_data.h"
#include "game/battle/units/unit_ref.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace engine {
class TrailRenderer;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace Games {

class ITargetAble;

class BaseProjectile : public engine::Component {
 public:
  ProjectileData data;
  // The damage percent of the direct hit, a factor.
  float damePercent = 1;
  engine::Ref<engine::TrailRenderer> trail;
  engine::Ref<engine::ParticleSystem> trailVfx;

  virtual void OnEndFight();
  virtual BaseProjectile& Init();
  virtual BaseProjectile& Init(BaseCharacter* attacker);
  virtual BaseProjectile& InitBouncing(int bouncing, const std::vector<BaseCharacter*>& targets);
  virtual BaseProjectile& SetDmg(float dmg);
  virtual BaseProjectile& SetTargetCharacter(BaseCharacter* target);
  BaseProjectile& SetInitPosition(engine::Vec3 position);
  virtual void Launch();
  virtual void LookAtDirection(engine::Vec2 direction);
  virtual void OnCollisionCharacter();
  virtual void StopMove();

  float CurrentDmg() const { return _currentDmg; }
  // The target while it lives the life it had at launch, else null.
  BaseCharacter* TargetCharacter() const;
  BaseCharacter* Attacker() const;
  bool IsMoving() const { return _moveCt.Running(); }
  float LifeTimeLeft() const { return _lifeTime; }
  // The point the flight aims at now: the target's hit point, or the last one seen once the target is gone.
  engine::Vec3 AimPoint();

 protected:
  void OnEnable() override;
  void OnDisable() override;

  virtual engine::Routine IEMoveProjectile();
  // Back to the pool at the end of this frame; a second request in the same frame is ignored.
  void DespawnAtEndOfFrame();
  void DespawnNow();
  bool HasLivingTarget() const;

  float _currentDmg = 0;
  float _lifeTime = 0;
  bool _hasTarget = false;
  UnitRef _target;
  UnitRef _attacker;
  engine::Vec3 _destination{0, 0, 0};
  engine::RoutineHandle _moveCt;

 private:
  engine::Routine DespawnRoutine();
  engine::RoutineHandle _despawn;
};

}  // namespace Games
