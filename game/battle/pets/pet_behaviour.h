// The skill of a pet kind, a component on the pet's companion template. The battle skill controller decides
// when a pet casts; the behaviour decides what the cast does. This base holds the numbers the companion
// computed at the pet's level, runs one cast at a time (a new cast stops the previous one and puts its beam
// back), counts its waits in game seconds, and offers the target queries, limited by the cast range and
// measured from the pet, the common heal, and the beam that ticks on a target for a while.
#pragma once

#include <functional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace engine {
class Object;
class Transform;
struct Template;
}  // namespace engine

namespace Games {

class BaseCharacter;
class BaseProjectile;
class PetCompanion;
class SOBasePetData;

class PetBehaviour : public engine::Component {
 public:
  engine::Ref<PetCompanion> Companion;
  const SOBasePetData* Config = nullptr;
  float ComputedDamage = 0;
  float ComputedHeal = 0;
  float ComputedDamagePerTick = 0;
  float ComputedHealPerTick = 0;

  virtual void Initialize(PetCompanion* companion, const SOBasePetData* config, float computedDamage,
                          float computedHeal, float computedDamagePerTick, float computedHealPerTick);
  virtual void CastSkill() = 0;
  // Stops the running cast and puts its beam back.
  virtual void CancelSkill();
  virtual bool CanCast() { return true; }
  virtual const engine::Template* ResolveSkillVfxPrefab() const { return nullptr; }
  virtual void ReleaseSkillVfx();

  bool IsSkillRunning() const { return _activeSkill.Running(); }
  engine::Object* ActiveSkillVfx() const { return _activeSkillVfx.Get(); }
  // Null once the companion is gone.
  engine::Transform* PetTransform() const;
  BaseCharacter* OwnerCharacter() const;
  float ResolveDamagePerTick() const {
    return ComputedDamagePerTick > 0 ? ComputedDamagePerTick : ComputedDamage;
  }
  float ResolveHealPerTick() const { return ComputedHealPerTick > 0 ? ComputedHealPerTick : ComputedHeal; }

  BaseCharacter* GetNearestEnemy() const;
  // A cast range of 0 or less has no limit.
  bool IsTargetInCastRange(const BaseCharacter* target) const;
  BaseCharacter* GetNearestEnemyInRange() const;
  // The count nearest living enemies in range when more qualify, else all of them in the battle's order.
  std::vector<BaseCharacter*> GetNearestEnemiesInRange(int count) const;
  // Nothing for a missing or dead target or an amount of 0 or less; a Healing text except for the healing
  // beam, whose ticks come too fast to read.
  void ApplyHealToTarget(BaseCharacter* target, float amount) const;
  // A beam ends before the next cast is due: at most the cooldown less the idle gap.
  float ResolveSkillDuration(float configuredDuration) const;

 protected:
  void OnDisable() override;

  void RunSkillRoutine(engine::Routine routine);
  engine::Routine WaitCastDelay();
  engine::Routine WaitGameSeconds(float seconds);
  // Ticks onTick on the living target at each interval, the first right after the cast delay, drawing the
  // beam to the target (or back to the pet while there is none) until the beam's length is over.
  engine::Routine TickBeamRoutine(float duration, float tickInterval,
                                  std::function<BaseCharacter*()> resolveTarget,
                                  std::function<void(BaseCharacter&)> onTick, bool requireTargetInRange);
  void UpdateBeamVfx(BaseCharacter* target);
  // A projectile from the pool under the battle's projectile holder, or null.
  BaseProjectile* SpawnProjectile(const engine::Template* prefab) const;

 private:
  engine::Routine SkillWrapper(engine::Routine routine);

  engine::RoutineHandle _activeSkill;
  engine::Ref<engine::Object> _activeSkillVfx;
};

// The kinds that shoot one projectile at each of the nearest enemies in range, with the hero as the
// attacker.
class PetProjectileShotBehaviour : public PetBehaviour {
 public:
  void CastSkill() override;
  // Enemies are on the field.
  bool CanCast() override;

  virtual int ResolveTargetCount() const = 0;
  virtual const engine::Template* ResolveProjectilePrefab() const = 0;
  virtual float ResolveProjectileDamage() const { return ComputedDamage; }
  virtual void OnConfigureProjectile(BaseProjectile& /*projectile*/, BaseCharacter& /*target*/) {}

 private:
  engine::Routine ShotRoutine();
};

}  // namespace Games
