/*
 * Ends the flight with damage first and the slow second, both only for a target that is still
 * alive, then stops and despawns the projectile in every case.
 */
#include "game/battle/projectiles/snow_fang_projectile.h"

#include "game/battle/damage/battle_utils.h"
#include "game/battle/projectiles/unit_slow.h"
#include "game/battle/units/base_character.h"

namespace Games {

SnowFangProjectile& SnowFangProjectile::ConfigureSlow(engine::Component* host, float slowPercent,
                                                      float slowDuration) {
  _slowHost = engine::Ref<engine::Component>(host);
  _slowPercent = slowPercent;
  _slowDuration = slowDuration;
  return *this;
}

void SnowFangProjectile::OnCollisionCharacter() {
  BaseCharacter* target = TargetCharacter();
  if (target && !target->IsDie()) {
    BattleUtils::MakeDamageByProjectile(target, CurrentDmg(), damePercent, nullptr);
    // The hit above may have killed the target; Apply then does nothing.
    if (_slowHost) UnitSlow::Apply(*target, _slowPercent, _slowDuration);
  }
  StopMove();
  DespawnAtEndOfFrame();
}

}  // namespace Games
