/*
 * Turns the hero's attack and the skill's configuration into one hit. CanCast asks for a living
 * hero and a non-empty enemy list; OnCast then picks the target, computes the damage and either
 * launches a projectile or deals the damage at once, depending on what ResolveProjectilePrefab
 * finds. The hero is reached through a UnitRef that is resolved and checked anew at each use.
 */
#include "game/battle/skills/player_battle_skill.h"

#include "core/kx_pool.h"
#include "game/battle/controller/battle_controller.h"
#include "game/battle/damage/battle_utils.h"
#include "game/battle/equipment/unit_weapon_equip.h"
#include "game/battle/projectiles/base_projectile.h"
#include "game/battle/scene/battle_setup.h"
#include "game/battle/units/base_character.h"
#include "game/data/equipment/so_weapon_equip_data.h"
#include "game/data/pets/so_battle_skill_game_data.h"
#include "platform/scene/template.h"
#include "platform/scene/transform.h"

namespace Games {

// A null configuration gives a cooldown of 0, an empty icon and an OnCast that does nothing.
PlayerBattleSkill::PlayerBattleSkill(BaseCharacter* owner, const SOPlayerSkillData* config,
                                     BattleSkillType skillType, BattleSkillPriority priority, int slotIndex)
    : BattleSkillBase(priority, skillType, slotIndex, config ? config->Cooldown : 0),
      _owner(owner),
      _config(config) {}

std::string PlayerBattleSkill::Icon() const { return _config ? _config->Icon : std::string(); }

bool PlayerBattleSkill::CanCast() {
  BaseCharacter* owner = _owner.Get();
  return owner && !owner->IsDie() && !BattleController::EnemyUnits().empty();
}

const engine::Template* PlayerBattleSkill::ResolveProjectilePrefab() const {
  // A configured id that matches no template falls through to the weapon, just as an empty id
  // does.
  if (_config && !_config->ProjectilePrefab.empty())
    if (const engine::Template* prefab = engine::Templates::Find(_config->ProjectilePrefab)) return prefab;
  BaseCharacter* owner = _owner.Get();
  const UnitWeaponEquip* weapon = owner ? owner->WeaponEquip() : nullptr;
  const SOWeaponEquipData* data = weapon ? weapon->CurrentWeaponEquipData() : nullptr;
  if (data && data->UnitAttackType == UnitAttackType::Range) return weapon->CurrentProjectilePrefab();
  return nullptr;
}

void PlayerBattleSkill::OnCast() {
  BaseCharacter* owner = _owner.Get();
  if (!owner || !_config) return;
  BaseCharacter* target = BattleUtils::TargetCharNearest(owner->MyTransform(), TeamId::Player);
  // CanCast only checks that the enemy list is not empty, so the search may still find nobody.
  if (!target) return;
  // Attack is read at cast time and the projectile carries the product: 120 attack with a
  // multiplier of 1.5 gives 180, whatever happens to the hero's stats in flight.
  const float damage = owner->Stats().GetStatValue(CharacterStatType::Atk) * _config->DamageMultiplier;
  const engine::Template* prefab = ResolveProjectilePrefab();
  if (!prefab) {
    BattleUtils::MakeDamage(damage, target, 1, owner);
    return;
  }
  BattleSetup* setup = BattleSetup::Instance();
  BaseProjectile* projectile =
      Korvex::Core::KXPool::Spawn<BaseProjectile>(prefab, setup ? setup->ProjectileHolder.Get() : nullptr);
  if (!projectile) return;
  // The projectile comes from a pool, so owner, target, start position and damage are all set
  // before Launch.
  projectile->Init(owner);
  projectile->SetTargetCharacter(target);
  projectile->SetInitPosition(owner->PosByBullets().Position());
  projectile->SetDmg(damage);
  projectile->Launch();
}

}  // namespace Games
