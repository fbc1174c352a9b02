/*
 * Switches a unit's own particle effects on and off together with their objects, and spawns the
 * death effect from the pool.
 */
#include "game/battle/feedback/unit_vfx.h"

#include "core/kx_pool.h"
#include "game/battle/scene/battle_setup.h"
#include "platform/render/particle_system.h"
#include "platform/scene/object.h"

namespace Games {

engine::ParticleSystem* UnitVfx::GetParticle(UnitVfxType type) const {
  switch (type) {
    case UnitVfxType::FrostVfx: return FrostPowerOrbFrostElementalVfx.Get();
    case UnitVfxType::SingleHealVfx: return SingleHealVfx.Get();
    // Any value but the two above ends up at the heal chain.
    default: return HealChainVfx.Get();
  }
}

void UnitVfx::ShowVfx(UnitVfxType type) {
  engine::ParticleSystem* particle = GetParticle(type);
  if (!particle) return;
  // HideVfx leaves the object inactive, so it is switched on before playing.
  particle->Owner().SetActive(true);
  particle->Play();
}

void UnitVfx::HideVfx(UnitVfxType type) {
  engine::ParticleSystem* particle = GetParticle(type);
  if (!particle) return;
  particle->Owner().SetActive(false);
  particle->Stop();
}

void UnitVfx::Clean() {
  HideVfx(UnitVfxType::FrostVfx);
  HideVfx(UnitVfxType::SingleHealVfx);
  HideVfx(UnitVfxType::HealChainVfx);
}

void UnitVfx::DeadVfx(engine::Vec3 position) {
  BattleSetup* setup = BattleSetup::Existing();
  if (!setup || !setup->DeadUnitPrefab) return;
  // Parented to the battle's holder instead of the unit, so hiding the unit does not take it
  // along.
  auto* effect = Korvex::Core::KXPool::Spawn<engine::ParticleSystem>(setup->DeadUnitPrefab, position, 0,
                                                                     setup->VfxHolder.Get());
  if (effect) effect->Play();
}

}  // namespace Games
