// A projectile that heals the unit it reaches instead of hurting it.
#pragma once

#include "game/battle/projectiles/base_projectile.h"

namespace Games {

class MagicWoolHealProjectile : public BaseProjectile {
 public:
  MagicWoolHealProjectile& SetHealAmount(float amount) {
    _healAmount = amount;
    return *this;
  }
  void OnCollisionCharacter() override;

 private:
  float _healAmount = 0;
};

}  // namespace Games
