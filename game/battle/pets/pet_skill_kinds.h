// The eleven pet kinds' skills. Each reads the configuration of its own kind at every cast and does nothing
// with another kind's.
//
// The shooting kinds fire one projectile at each of the nearest enemies in range with the hero as the
// attacker, so their hits follow the hero's attack rules. The single-shot kinds fire at the nearest enemy in
// range without an attacker: plain damage, never a critical hit.
#pragma once

#include "game/battle/pets/pet_behaviour.h"
#include "game/data/pets/pet_kinds.h"
#include "platform/scene/ref.h"

namespace engine {
class ParticleSystem;
}

namespace Games {

// A shooting kind; without its own configuration it aims at `FallbackCount` enemies and has no projectile.
template <typename KindData, int FallbackCount>
class PetShotKind : public PetProjectileShotBehaviour {
 public:
  const KindData* KindConfig() const { return dynamic_cast<const KindData*>(Config); }
  int ResolveTargetCount() const override;
  const engine::Template* ResolveProjectilePrefab() const override;
};

class NormalShotPet : public PetShotKind<SONormalShotPetData, 1> {};
class FireOrbPet : public PetShotKind<SOFireOrbPetData, 3> {};
class IceOrbPet : public PetShotKind<SOIceOrbPetData, 2> {};

// Each hit also poisons: the per-tick damage for the poison's duration, credited to the hero.
class PoisonPet : public PetShotKind<SOPoisonPetData, 3> {
 public:
  void OnConfigureProjectile(BaseProjectile& projectile, BaseCharacter& target) override;
};

template <typename KindData>
class PetSingleShotKind : public PetBehaviour {
 public:
  const KindData* KindConfig() const { return dynamic_cast<const KindData*>(Config); }
  void CastSkill() override;
  bool CanCast() override;

 protected:
  virtual void OnConfigureProjectile(BaseProjectile& /*projectile*/, const KindData& /*config*/) {}

 private:
  engine::Routine ShotRoutine();
};

class EmberFistPet : public PetSingleShotKind<SOEmberFistPetData> {};
// Its projectile template carries the explosion over the radius.
class FlameWingPet : public PetSingleShotKind<SOFlameWingPetData> {};
// The hit slows its target for a while.
class SnowFangPet : public PetSingleShotKind<SOSnowFangPetData> {
 protected:
  void OnConfigureProjectile(BaseProjectile& projectile, const SOSnowFangPetData& config) override;
};

// A lightning beam on the nearest enemy in range, plain damage at each tick; it jumps to the next nearest
// when its target dies.
class SparkMousePet : public PetBehaviour {
 public:
  const SOSparkMousePetData* KindConfig() const { return dynamic_cast<const SOSparkMousePetData*>(Config); }
  void CastSkill() override;
  // Enemies are on the field and the nearest is in range.
  bool CanCast() override;
  const engine::Template* ResolveSkillVfxPrefab() const override;

 private:
  engine::Routine BeamRoutine();
};

// Heals the hero by a share of the hero's maximum health.
class BloodBuffPet : public PetBehaviour {
 public:
  void CastSkill() override;
  // The hero lives.
  bool CanCast() override;

 private:
  engine::Routine HealRoutine();
};

// Sends a healing projectile to the hero; without one, heals at once.
class MagicWoolPet : public PetBehaviour {
 public:
  void CastSkill() override;
  bool CanCast() override;

 private:
  engine::Routine HealRoutine();
};

// A healing beam on the hero, with a heal-chain glow on the pet and on the hero while it lasts.
class LifeHornPet : public PetBehaviour {
 public:
  engine::Ref<engine::ParticleSystem> HealChainVfx;

  const SOLifeHornPetData* KindConfig() const { return dynamic_cast<const SOLifeHornPetData*>(Config); }
  void CastSkill() override;
  bool CanCast() override;
  const engine::Template* ResolveSkillVfxPrefab() const override;
  // Also hides both heal-chain glows.
  void ReleaseSkillVfx() override;

 private:
  engine::Routine BeamRoutine();
};

}  // namespace Games
