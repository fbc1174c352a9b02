/*
 * Implements the casts of the pet kinds on top of the shared pet behaviour. CanCast answers
 * whether a cast may begin, CastSkill starts a routine, and the routine looks up its
 * configuration, target and template for itself, ending quietly when one it needs is missing.
 * Shots and the wool heal travel on pooled projectiles, beams hand two callbacks to
 * TickBeamRoutine, one choosing the target and one acting on it, and the blood heal is applied
 * directly.
 */
#include "game/battle/pets/pet_skill_kinds.h"

#include "core/kx_pool.h"
#include "game/battle/controller/battle_controller.h"
#include "game/battle/damage/battle_utils.h"
#include "game/battle/feedback/unit_vfx.h"
#include "game/battle/pets/pet_companion.h"
#include "game/battle/projectiles/base_pet_projectile.h"
#include "game/battle/projectiles/magic_wool_heal_projectile.h"
#include "game/battle/projectiles/snow_fang_projectile.h"
#include "game/battle/stats/base_stats.h"
#include "game/battle/units/base_character.h"
#include "platform/render/particle_system.h"
#include "platform/scene/object.h"
#include "platform/scene/template.h"
#include "platform/scene/transform.h"

namespace Games {

namespace {

// An empty id counts as no template and is not looked up.
const engine::Template* FindTemplate(const std::string& id) {
  return id.empty() ? nullptr : engine::Templates::Find(id);
}

bool HeroLives(const BaseCharacter* hero) { return hero && !hero->IsDie(); }

}  // namespace

// The requires test is settled at compile time: a kind whose data has no TargetCount member
// compiles straight to FallbackCount. Where the member exists, the configured number wins as it
// stands, and the fallback serves only a missing or foreign configuration.
template <typename KindData, int FallbackCount>
int PetShotKind<KindData, FallbackCount>::ResolveTargetCount() const {
  if constexpr (requires(const KindData& data) { data.TargetCount; }) {
    if (const KindData* config = KindConfig()) return config->TargetCount;
  }
  return FallbackCount;
}

template <typename KindData, int FallbackCount>
const engine::Template* PetShotKind<KindData, FallbackCount>::ResolveProjectilePrefab() const {
  const KindData* config = KindConfig();
  return config ? FindTemplate(config->ProjectilePrefab) : nullptr;
}

// The template bodies live in this .cpp, so each kind used elsewhere must be instantiated here or
// it will not link. A new shooting kind needs its own line, as a new single-shot kind does further
// down.
template class PetShotKind<SONormalShotPetData, 1>;
template class PetShotKind<SOFireOrbPetData, 3>;
template class PetShotKind<SOIceOrbPetData, 2>;
template class PetShotKind<SOPoisonPetData, 3>;

// Has to run after the projectile's Init, which wipes status settings. The closing 1 is the damage
// percent, the same value an unconfigured projectile uses. A projectile of another type is left as
// it is and brings no configured poison.
void PoisonPet::OnConfigureProjectile(BaseProjectile& projectile, BaseCharacter& /*target*/) {
  const SOPoisonPetData* config = KindConfig();
  auto* petProjectile = dynamic_cast<BasePetProjectile*>(&projectile);
  if (!config || !petProjectile) return;
  petProjectile->ConfigureStatusEffectOnHit(ResolveDamagePerTick(), config->PoisonDuration,
                                            config->PoisonTickInterval, 1);
}

template <typename KindData>
void PetSingleShotKind<KindData>::CastSkill() {
  RunSkillRoutine(ShotRoutine());
}

// Asks only whether an enemy is on the field, not whether one is in range; ShotRoutine looks for
// one in range once the cast delay is over and fires nothing if there is none.
template <typename KindData>
bool PetSingleShotKind<KindData>::CanCast() {
  return !BattleController::EnemyUnits().empty();
}

template <typename KindData>
engine::Routine PetSingleShotKind<KindData>::ShotRoutine() {
  // Configuration, target and pet are all read after this wait, because an enemy picked before it
  // could be dead or out of range by the time of the shot.
  co_await WaitCastDelay();
  const KindData* config = KindConfig();
  const engine::Template* prefab = config ? FindTemplate(config->ProjectilePrefab) : nullptr;
  if (!prefab) co_return;
  BaseCharacter* target = GetNearestEnemyInRange();
  const engine::Transform* pet = PetTransform();
  if (!target || !pet) co_return;
  // Spawned only once template, target and pet are known, so a cast that cannot fire takes nothing
  // from the pool.
  BaseProjectile* projectile = SpawnProjectile(prefab);
  if (!projectile) co_return;
  OnConfigureProjectile(*projectile, *config);
  projectile->Init();
  // Comes after Init, which clears the target, and before Launch, whose flight measures its path
  // from the position and target set here.
  projectile->SetTargetCharacter(target);
  projectile->SetInitPosition(pet->Position());
  projectile->SetDmg(ComputedDamage);
  projectile->Launch();
}

template class PetSingleShotKind<SOEmberFistPetData>;
template class PetSingleShotKind<SOFlameWingPetData>;
template class PetSingleShotKind<SOSnowFangPetData>;

// A projectile of another type still flies and hits, but without the slow.
void SnowFangPet::OnConfigureProjectile(BaseProjectile& projectile, const SOSnowFangPetData& config) {
  if (auto* snow = dynamic_cast<SnowFangProjectile*>(&projectile))
    snow->ConfigureSlow(this, config.SlowPercentage, config.SlowDuration);
}

void SparkMousePet::CastSkill() { RunSkillRoutine(BeamRoutine()); }

bool SparkMousePet::CanCast() {
  return !BattleController::EnemyUnits().empty() && IsTargetInCastRange(GetNearestEnemy());
}

const engine::Template* SparkMousePet::ResolveSkillVfxPrefab() const {
  const SOSparkMousePetData* config = KindConfig();
  return config ? FindTemplate(config->SkillVfxPrefab) : nullptr;
}

engine::Routine SparkMousePet::BeamRoutine() {
  const SOSparkMousePetData* config = KindConfig();
  if (!config) co_return;
  // The target callback searches again whenever it is asked, which lets the beam move on from a
  // dead enemy. Damage is resolved inside the second callback, at the hit itself, and passes no
  // attacker.
  co_await TickBeamRoutine(
      config->BeamDuration, config->TickInterval, [this] { return GetNearestEnemyInRange(); },
      [this](BaseCharacter& target) { BattleUtils::MakeDamage(ResolveDamagePerTick(), &target, 1, nullptr); },
      true);
}

void BloodBuffPet::CastSkill() { RunSkillRoutine(HealRoutine()); }

bool BloodBuffPet::CanCast() { return HeroLives(OwnerCharacter()); }

engine::Routine BloodBuffPet::HealRoutine() {
  co_await WaitCastDelay();
  BaseCharacter* hero = OwnerCharacter();
  BaseStat* hp = nullptr;
  // The hero is checked again because it may have died during the cast delay, after CanCast had
  // agreed.
  if (!HeroLives(hero) || ComputedHeal <= 0 || !hero->Stats().TryGetStat(CharacterStatType::Hp, hp) || !hp)
    co_return;
  // ComputedHeal is a fraction here, unlike in the other healing kinds: 0.2 with an Hp initValue
  // of 1,000 heals 200.
  ApplyHealToTarget(hero, ComputedHeal * hp->initValue);
  if (UnitVfx* vfx = hero->Vfx()) vfx->ShowVfx(UnitVfxType::SingleHealVfx);
}

void MagicWoolPet::CastSkill() { RunSkillRoutine(HealRoutine()); }

bool MagicWoolPet::CanCast() { return HeroLives(OwnerCharacter()); }

// ComputedHeal is a flat amount here. It reaches the hero by exactly one of three ways: at once
// when there is no template, carried by a wool projectile, or at once when the spawned object is
// no wool projectile or the pet has no transform.
engine::Routine MagicWoolPet::HealRoutine() {
  co_await WaitCastDelay();
  const auto* config = dynamic_cast<const SOMagicWoolPetData*>(Config);
  BaseCharacter* hero = OwnerCharacter();
  if (!config || !HeroLives(hero) || ComputedHeal <= 0) co_return;
  const engine::Template* prefab = FindTemplate(config->ProjectilePrefab);
  if (!prefab) {
    ApplyHealToTarget(hero, ComputedHeal);
    co_return;
  }
  BaseProjectile* projectile = SpawnProjectile(prefab);
  auto* wool = dynamic_cast<MagicWoolHealProjectile*>(projectile);
  const engine::Transform* pet = PetTransform();
  if (wool && pet) {
    wool->SetHealAmount(ComputedHeal);
    wool->Init();
    wool->SetTargetCharacter(hero);
    wool->SetInitPosition(pet->Position());
    wool->Launch();
    // Leaving here keeps the direct heal below from being added to the one in flight.
    co_return;
  }
  // A template of another kind cannot carry the heal: it goes back, and the hero is healed at once.
  if (projectile) Korvex::Core::KXPool::DeSpawn(&projectile->Owner());
  ApplyHealToTarget(hero, ComputedHeal);
  if (UnitVfx* vfx = hero->Vfx()) vfx->ShowVfx(UnitVfxType::SingleHealVfx);
}

void LifeHornPet::CastSkill() { RunSkillRoutine(BeamRoutine()); }

bool LifeHornPet::CanCast() { return HeroLives(OwnerCharacter()); }

const engine::Template* LifeHornPet::ResolveSkillVfxPrefab() const {
  const SOLifeHornPetData* config = KindConfig();
  return config ? FindTemplate(config->SkillVfxPrefab) : nullptr;
}

engine::Routine LifeHornPet::BeamRoutine() {
  const SOLifeHornPetData* config = KindConfig();
  if (!config) co_return;
  // The pet's own glow is optional; its object is switched on before Play because ReleaseSkillVfx
  // leaves it inactive.
  if (engine::ParticleSystem* glow = HealChainVfx.Get()) {
    glow->Owner().SetActive(true);
    glow->Play();
  }
  if (BaseCharacter* hero = OwnerCharacter())
    if (UnitVfx* vfx = hero->Vfx()) vfx->ShowVfx(UnitVfxType::HealChainVfx);
  // The callback asks for the hero afresh instead of holding a pointer across frames.
  co_await TickBeamRoutine(
      config->BeamDuration, config->TickInterval, [this] { return OwnerCharacter(); },
      [this](BaseCharacter& hero) { ApplyHealToTarget(&hero, ResolveHealPerTick()); }, false);
}

// Counterpart of the glows started in BeamRoutine. Both lookups tolerate null, and the hero's glow
// can be reached only while OwnerCharacter still returns the hero.
void LifeHornPet::ReleaseSkillVfx() {
  PetBehaviour::ReleaseSkillVfx();
  if (engine::ParticleSystem* glow = HealChainVfx.Get()) {
    glow->Owner().SetActive(false);
    glow->Stop();
  }
  if (BaseCharacter* hero = OwnerCharacter())
    if (UnitVfx* vfx = hero->Vfx()) vfx->HideVfx(UnitVfxType::HealChainVfx);
}

}  // namespace Games
