// The weapon a unit holds: it sets the unit's attack type, the animation set its animator plays and the
// projectile of its ranged attack. With no weapon current the unit holds its template's default weapon.
#pragma once

#include <memory>

#include "game/battle/units/unit_attack_type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace engine {
class Animator;
class AnimatorOverride;
struct Template;
}  // namespace engine

namespace Games {

class BaseCharacter;
struct EquipmentModelData;
class SOWeaponEquipData;

class UnitWeaponEquip : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;
  // Owned by the template; the catalogue's weapons are shared with the equipment catalogue.
  std::shared_ptr<const SOWeaponEquipData> weaponDefaultData;

  engine::Animator* Animator() const { return animator.Get(); }
  // The current weapon, or the default weapon while none is current.
  const SOWeaponEquipData* CurrentWeaponEquipData() const;
  // The current weapon's projectile template, null when it names none (a ranged attack then fires nothing).
  const engine::Template* CurrentProjectilePrefab() const;

  void SetCharacter(BaseCharacter* unit);
  void SyncAttackTypeFromCurrentWeapon();
  void ApplyWeapon(const EquipmentModelData* item);
  // Null means the default weapon.
  void ApplyWeaponData(const SOWeaponEquipData* configuration);
  void ApplyWeaponProfile(UnitAttackType attackType, std::shared_ptr<const engine::AnimatorOverride> set);

 private:
  BaseCharacter* Unit() const;

  engine::Ref<engine::Component> _unit;
  const SOWeaponEquipData* _current = nullptr;
};

}  // namespace Games
