/*
 * Feeds the unit's weapon component and, for a configuration list, its sprites as well. A player
 * unit subscribes to the equip signals while enabled, and either signal leads to a complete
 * refresh from the inventory. Both routes hand over the unit first, because the weapon component
 * writes the attack type to the unit it knows.
 */
#include "game/battle/equipment/unit_equip_setup.h"

#include "game/battle/equipment/unit_equip_visual.h"
#include "game/battle/equipment/unit_weapon_equip.h"
#include "game/battle/units/base_character.h"
#include "game/data/equipment/so_weapon_equip_data.h"
#include "game/data/inventory/inventory_controller.h"
#include "game/data/signals/game_signal.h"

namespace Games {

BaseCharacter* UnitEquipSetup::Unit() const { return dynamic_cast<BaseCharacter*>(character.Get()); }

bool UnitEquipSetup::IsPlayerTeam() const {
  const BaseCharacter* unit = Unit();
  return unit && unit->Team() == TeamId::Player;
}

void UnitEquipSetup::EnsureCharacterBound() {
  UnitWeaponEquip* weapon = unitWeaponEquip.Get();
  BaseCharacter* unit = Unit();
  if (weapon && unit) weapon->SetCharacter(unit);
}

void UnitEquipSetup::Awake() { EnsureCharacterBound(); }

void UnitEquipSetup::OnEnable() {
  EnsureCharacterBound();
  if (!IsPlayerTeam()) return;
  GameSignal::Game::Inventory::OnAddEquip.Add(this, &UnitEquipSetup::OnInventoryChanged);
  GameSignal::Game::Inventory::OnRemoveEquip.Add(this, &UnitEquipSetup::OnInventoryChanged);
  // Remembered so that OnDisable removes the handlers even if the team no longer reads as the
  // player's by then.
  _isListening = true;
  Refresh();
}

void UnitEquipSetup::OnDisable() {
  if (!_isListening) return;
  GameSignal::Game::Inventory::OnAddEquip.Remove(this, &UnitEquipSetup::OnInventoryChanged);
  GameSignal::Game::Inventory::OnRemoveEquip.Remove(this, &UnitEquipSetup::OnInventoryChanged);
  _isListening = false;
}

void UnitEquipSetup::Start() {
  if (!IsPlayerTeam()) return;
  EnsureCharacterBound();
  // Refresh does nothing while there is no inventory, so this gives a second attempt.
  Refresh();
}

void UnitEquipSetup::Refresh() {
  InventoryController* inventory = InventoryController::Instance();
  if (!inventory) return;
  EnsureCharacterBound();
  // No item in the slot passes null on, which brings back the default weapon.
  if (UnitWeaponEquip* weapon = unitWeaponEquip.Get())
    weapon->ApplyWeapon(inventory->GetEquipment(EquipSlotType::Weapon).get());
}

void UnitEquipSetup::ApplyEquipments(const std::vector<const SOBaseEquipData*>& configurations) {
  if (configurations.empty()) return;
  EnsureCharacterBound();
  for (const SOBaseEquipData* configuration : configurations) {
    if (!configuration) continue;
    if (UnitEquipVisual* visual = equipmentVisual.Get()) visual->Equip(configuration);
    // With several weapons in the list, the last one stays current.
    if (auto* weapon = dynamic_cast<const SOWeaponEquipData*>(configuration))
      if (UnitWeaponEquip* holder = unitWeaponEquip.Get()) holder->ApplyWeaponData(weapon);
  }
}

}  // namespace Games
