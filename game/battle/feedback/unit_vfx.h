// The particle effects a unit shows on itself (frost, a single heal, a heal chain; each optional) and the
// death effect it leaves behind under the battle's effects holder.
#pragma once

#include "game/battle/feedback/unit_vfx_type.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace engine {
class ParticleSystem;
}

namespace Games {

class UnitVfx : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> FrostPowerOrbFrostElementalVfx;
  engine::Ref<engine::ParticleSystem> SingleHealVfx;
  engine::Ref<engine::ParticleSystem> HealChainVfx;

  void ShowVfx(UnitVfxType type);
  void HideVfx(UnitVfxType type);
  engine::ParticleSystem* GetParticle(UnitVfxType type) const;
  // Hides all three.
  void Clean();
  // Plays the battle's death effect at the position.
  void DeadVfx(engine::Vec3 position);

 protected:
  void OnEnable() override { Clean(); }
  void OnDisable() override { Clean(); }
};

}  // namespace Games
