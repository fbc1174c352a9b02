// A projectile that also puts a status effect on the unit it hits (the pets' poison). Each launch starts
// without status settings, so launches from one template never share them.
#pragma once

#include "game/battle/projectiles/base_projectile.h"

namespace Games {

class BaseStatusEffect;

class BasePetProjectile : public BaseProjectile {
 public:
  const engine::Template* statusEffectOnHit = nullptr;

  BaseProjectile& Init() override;
  using BaseProjectile::Init;
  BasePetProjectile& ConfigureStatusEffectOnHit(float damage, float duration, float tickInterval,
                                                float damagePercent);
  void OnCollisionCharacter() override;

 private:
  bool _isConfigured = false;
  float _statusDamage = 0;
  float _statusDamagePercent = 1;
  float _statusDuration = 0;
  float _statusTickInterval = 1;
};

}  // namespace Games
