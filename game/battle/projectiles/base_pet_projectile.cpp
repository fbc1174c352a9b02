/*
 * Adds a status effect to the ordinary hit, with numbers taken from the launch's configuration or
 * from the effect template.
 */
#include "game/battle/projectiles/base_pet_projectile.h"

#include "game/battle/effects/base_status_effect.h"
#include "game/battle/units/base_character.h"

namespace Games {

// Wipes the previous launch's settings, so ConfigureStatusEffectOnHit must be called after Init,
// never before.
BaseProjectile& BasePetProjectile::Init() {
  _isConfigured = false;
  _statusDamage = 0;
  _statusDamagePercent = 1;
  _statusDuration = 0;
  _statusTickInterval = 1;
  return BaseProjectile::Init();
}

BasePetProjectile& BasePetProjectile::ConfigureStatusEffectOnHit(float damage, float duration,
                                                                 float tickInterval, float damagePercent) {
  _statusDamage = damage;
  _statusDuration = duration;
  _statusTickInterval = tickInterval;
  _statusDamagePercent = damagePercent;
  _isConfigured = true;
  return *this;
}

void BasePetProjectile::OnCollisionCharacter() {
  // The direct hit lands first and may kill the target, which is why the target is looked up and
  // checked only afterwards.
  BaseProjectile::OnCollisionCharacter();
  BaseStatusEffect* effect = BaseStatusEffect::OfTemplate(statusEffectOnHit);
  BaseCharacter* target = TargetCharacter();
  if (!effect || !target || target->IsDie()) return;
  // A configured damage of 0 is kept, whereas a configured duration or interval of 0 or less falls
  // back to the effect's own.
  const float damage = _isConfigured ? _statusDamage : effect->DamageInit();
  const float percent = _isConfigured ? _statusDamagePercent : 1;
  const float duration = _isConfigured && _statusDuration > 0 ? _statusDuration : effect->Duration();
  const float interval =
      _isConfigured && _statusTickInterval > 0 ? _statusTickInterval : effect->TickInterval();
  target->ApplyStatusEffect(Attacker(), effect, damage, percent, duration, interval);
}

}  // namespace Games
