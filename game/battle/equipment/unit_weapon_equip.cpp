/*
 * Keeps the configuration of the current weapon and passes on what follows from it: the attack
 * type to the unit, the override set to the animator. An inventory item is first resolved to a
 * configuration and then takes the same route as one given directly. The unit may arrive later
 * than the weapon, as SetCharacter applies the attack type again.
 */
#include "game/battle/equipment/unit_weapon_equip.h"

#include "game/battle/equipment/weapon_animation_sets.h"
#include "game/battle/fsm/base_character_state_machine.h"
#include "game/battle/units/base_character.h"
#include "game/data/equipment/equiment_controller.h"
#include "platform/animation/animator.h"
#include "platform/scene/template.h"

namespace Games {

BaseCharacter* UnitWeaponEquip::Unit() const { return dynamic_cast<BaseCharacter*>(_unit.Get()); }

const SOWeaponEquipData* UnitWeaponEquip::CurrentWeaponEquipData() const {
  return _current ? _current : weaponDefaultData.get();
}

const engine::Template* UnitWeaponEquip::CurrentProjectilePrefab() const {
  const SOWeaponEquipData* weapon = CurrentWeaponEquipData();
  if (!weapon || weapon->ProjectilePrefab.empty()) return nullptr;
  return engine::Templates::Find(weapon->ProjectilePrefab);
}

void UnitWeaponEquip::SetCharacter(BaseCharacter* unit) {
  _unit = engine::Ref<engine::Component>(unit);
  SyncAttackTypeFromCurrentWeapon();
}

void UnitWeaponEquip::SyncAttackTypeFromCurrentWeapon() {
  BaseCharacter* unit = Unit();
  const SOWeaponEquipData* weapon = CurrentWeaponEquipData();
  if (!unit || !weapon) return;
  unit->SetAttackType(weapon->UnitAttackType);
}

void UnitWeaponEquip::ApplyWeapon(const EquipmentModelData* item) {
  EquimentController* controller = item ? EquimentController::Instance() : nullptr;
  ApplyWeaponData(controller ? controller->GetWeaponEquipData(item) : nullptr);
}

void UnitWeaponEquip::ApplyWeaponData(const SOWeaponEquipData* configuration) {
  // Stored before the lookup below, so that null falls back to the default weapon. The pointer
  // does not own the configuration, which must outlive its use here.
  _current = configuration;
  const SOWeaponEquipData* weapon = CurrentWeaponEquipData();
  if (!weapon) return;
  ApplyWeaponProfile(weapon->UnitAttackType, WeaponAnimationSets::Find(weapon->AnimatorOverrideController));
}

void UnitWeaponEquip::ApplyWeaponProfile(UnitAttackType attackType,
                                         std::shared_ptr<const engine::AnimatorOverride> set) {
  if (BaseCharacter* unit = Unit()) unit->SetAttackType(attackType);
  engine::Animator* target = animator.Get();
  if (!target) return;
  // A weapon whose set is unknown borrows the default weapon's.
  if (!set && weaponDefaultData)
    set = WeaponAnimationSets::Find(weaponDefaultData->AnimatorOverrideController);
  // Changing to a weapon with the same set stops here, so the animation in progress is not reset.
  if (!set || target->Override() == set.get()) return;
  target->SetOverride(std::move(set));
  target->Rebind();
  target->Update(0);
  // The rebind discards the animator's progress, so the state machine is asked to force its
  // current state again.
  if (BaseCharacter* unit = Unit())
    if (BaseCharacterStateMachine* fsm = unit->Fsm()) fsm->RefreshAnimatorState();
}

}  // namespace Games
