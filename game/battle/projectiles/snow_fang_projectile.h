// A projectile that deals plain damage and slows the unit it hits. The slow runs on the unit itself
// (UnitSlow), so it ends and puts the speed back even when the caster leaves the fight first.
#pragma once

#include "game/battle/projectiles/base_projectile.h"

namespace Games {

class SnowFangProjectile : public BaseProjectile {
 public:
  // `host` is the caster's component; without one the hit does not slow.
  SnowFangProjectile& ConfigureSlow(engine::Component* host, float slowPercent, float slowDuration);
  void OnCollisionCharacter() override;

 private:
  engine::Ref<engine::Component> _slowHost;
  float _slowPercent = 0;
  float _slowDuration = 0;
};

}  // namespace Games
