// One fighter on the battlefield: the hero or an enemy. A unit is a pooled scene object: a spawner places it
// with WarpTo and starts it with OnCreate(stats); its state machine drives it every frame through the update
// manager; it takes damage and healing, dies at most once per life and goes back to the pool at the end of
// the frame of its death. Every start and every disappearance raises its life number, which is what a
// UnitRef checks, so nobody keeps hold of a unit into its next life.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/i_poolable.h"
#include "game/battle/effects/i_status_effect_able.h"
#include "game/battle/stats/base_stat.h"
#include "game/battle/stats/base_stats.h"
#include "game/battle/units/i_target_able.h"
#include "game/battle/units/unit_attack_type.h"
#include "game/battle/units/unit_ref.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace engine {
class Animator;
class FollowerAgent;
class Object;
struct Template;
}  // namespace engine

namespace Games {

class BaseCharacterStateMachine;
class BaseStatusEffect;
class FollowerDestinationTarget;
class GetDamageEffect;
class HealthBar;
class UnitVfx;
class UnitWeaponEquip;

class BaseCharacter : public engine::Component,
                      public ITargetAble,
                      public IStatusEffectAble,
                      public Korvex::Core::IPoolable {
 public:
  // Keeps a melee unit from standing inside its target.
  static constexpr float AttackApproachSkin = 0.05f;

  // Template wiring. Empty references are tolerated where noted.
  engine::Ref<engine::FollowerAgent> followerEntity;  // moves the unit; may be absent
  engine::Ref<FollowerDestinationTarget> destinationTarget;
  engine::Ref<UnitWeaponEquip> unitWeaponEquip;  // the animator and the weapon's projectile
  TeamId teamId = TeamId::Player;
  engine::Ref<BaseCharacterStateMachine> fsm;
  engine::Ref<engine::Object> posByBullets;  // the unit's own object when empty
  engine::Ref<engine::Object> posByHits;     // the unit's own object when empty
  engine::Ref<HealthBar> healthBar;
  engine::Ref<GetDamageEffect> damageEffect;  // may be absent: no flash then
  engine::Ref<UnitVfx> unitVfx;
  engine::Ref<engine::Object> visualTransform;  // turns toward the target
  // Multiplies the attack range.
  float baseScale = 1;

  // Read only by the bulk decision job.
  int RuntimeId() const { return _runtimeId; }
  void SetRuntimeId(int id) { _runtimeId = id; }
  // Raised at every start and every disappearance.
  uint32_t LifeNumber() const { return _lifeNumber; }

  BaseStats& Stats() { return _stats; }
  const BaseStats& Stats() const { return _stats; }
  float BaseScaleValue() const { return baseScale; }
  UnitAttackType AttackType() const { return _attackType; }
  void SetAttackType(UnitAttackType type) { _attackType = type; }
  engine::Object* VisualTransform() const { return visualTransform.Get(); }
  UnitWeaponEquip* WeaponEquip() const { return unitWeaponEquip.Get(); }
  UnitVfx* Vfx() const { return unitVfx.Get(); }
  BaseCharacterStateMachine* Fsm() const { return fsm.Get(); }
  engine::Animator* UnitAnimator() const;

  // The present target; null once it disappeared.
  BaseCharacter* Target() const { return _target.Get(); }
  void SetTarget(BaseCharacter* target);
  bool IsHasTarget() const { return _isHasTarget; }
  bool HasLivingTarget() const;

  // ITargetAble.
  TeamId Team() const override { return teamId; }
  engine::Transform& MyTransform() const override;
  engine::Transform& PosByBullets() const override;
  engine::Transform& PosByHits() const override;
  // Ignored by a dead unit; the attacker is not used. Health may go below 0 before the death sets it to 0.
  void TakenDamage(float damage, BaseCharacter* attacker) final;
  bool IsDie() const final;
  // At most once per life.
  void Die() final;

  engine::Vec3 Position() const;
  bool IsCanBattle() const;
  // Present MoveSpeed times the game speed.
  float GetMovementSpeed() const;
  float GetAttackSpeed() const;
  void SetupSpeed();
  void ResetSpeed() { SetupSpeed(); }
  bool IsNeedMoveToPosition() const;
  // Present RangedRange or MeleeRange by attack type, times baseScale.
  float GetRange() const;
  float GetAgentRadius() const;
  float GetStopDistance() const;
  float GetRadiusFloor(const BaseCharacter* target) const;
  float GetAttackApproachDistance(const BaseCharacter* target) const;
  // The point on the line from the target toward this unit at the attack distance less the stop distance.
  engine::Vec3 GetAttackApproachDestination() const;
  bool HasReachedDestination() const;
  bool HasActivePath() const;
  void SetDestination(engine::Vec3 position);
  void ResetMovement();
  // Teleports the agent (onto the nearest walkable point, dropping its path), else sets the position.
  void WarpTo(engine::Vec3 position);
  // Nothing when the amount is not positive or the unit is dead; capped at full health.
  void ApplyHeal(float amount);
  // Returns the unit to the pool at the end of this frame (at once without an active battle controller).
  void ScheduleDisappear();

  virtual void OnCreate(const std::vector<BaseStat>& stats);
  virtual void InitStat(const std::vector<BaseStat>& stats);
  virtual void UpdateTargetIfNeeded();
  virtual bool IsEnoughRangeToAttack() const;
  // At most once per life: leaves every list, drops its status effects, returns to the pool.
  virtual void OnDisappear();
  virtual void UpdateTargetImmediate();

  // A clone handed back to its pool by anyone (a holder being emptied, too) ends its life the same way.
  void OnSpawn() override {}
  void OnDespawn() override { EndLife(); }

  // IStatusEffectAble and the entry projectiles use on hit.
  void AddStatusEffect(BaseCharacter* origin, BaseStatusEffect* effect) override = 0;
  virtual void ApplyStatusEffect(BaseCharacter* origin, BaseStatusEffect* effectTemplate, float damage,
                                 float damagePercent, float duration, float tickInterval);
  bool HasStatusEffect(StatusEffectType type) const override = 0;
  void RemoveAllStatusEffects() override = 0;
  void RemoveStatusEffect(StatusEffectType type) override = 0;
  virtual bool CanAddStatusEffect(StatusEffectType type) const = 0;

 protected:
  void OnDisable() override;
  void OnDestroy() override;

  BaseStats _stats;
  std::map<StatusEffectType, engine::Ref<BaseStatusEffect>> sideEffects;

 private:
  engine::Transform& PointOr(const engine::Ref<engine::Object>& point) const;
  // At most once per life: raises the life number, drops the status effects, leaves the lists.
  void EndLife();

  int _runtimeId = 0;
  uint32_t _lifeNumber = 1;
  UnitAttackType _attackType = UnitAttackType::Melee;
  bool _hasDispatchedDeath = false;
  bool _hasDisappeared = false;
  bool _isHasTarget = false;
  UnitRef _target;
};

}  // namespace Games
