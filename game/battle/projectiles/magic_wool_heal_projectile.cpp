/*
 * Ends a healing flight in one call: the flight stops, the target is healed and shown the amount,
 * and the projectile asks to be despawned.
 */
#include "game/battle/projectiles/magic_wool_heal_projectile.h"

#include "core/kx_pool.h"
#include "game/battle/scene/battle_setup.h"
#include "game/battle/texts/damage_text_ctrl.h"
#include "game/battle/units/base_character.h"

namespace Games {

void MagicWoolHealProjectile::OnCollisionCharacter() {
  StopMove();
  BaseCharacter* target = TargetCharacter();
  if (target && !target->IsDie() && _healAmount > 0) {
    target->ApplyHeal(_healAmount);
    DamageTextCtrl::StaticSpawnDamageText(target->PosByHits().Position(), _healAmount,
                                          DamageTextType::Healing, target);
  }
  // Needs only a target, so the effect also plays when the heal was skipped for a dead unit or a
  // zero amount.
  if (data.hitFx && target) {
    BattleSetup* setup = BattleSetup::Existing();
    Korvex::Core::KXPool::Spawn(data.hitFx, target->PosByHits().Position(), 0,
                                setup ? setup->VfxHolder.Get() : nullptr);
  }
  DespawnAtEndOfFrame();
}

}  // namespace Games
