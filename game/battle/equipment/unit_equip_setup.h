// Binds a unit's sprites and weapon to the unit. The hero follows the inventory: its weapon, attack type and
// animations change with every equip and unequip, also in the middle of a fight. Campaign enemies are
// dressed once from a list of item configurations.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Games {

class BaseCharacter;
class SOBaseEquipData;
class UnitEquipVisual;
class UnitWeaponEquip;

class UnitEquipSetup : public engine::Component {
 public:
  engine::Ref<UnitEquipVisual> equipmentVisual;
  engine::Ref<UnitWeaponEquip> unitWeaponEquip;
  engine::Ref<engine::Component> character;

  void EnsureCharacterBound();
  void Refresh();
  void ApplyEquipments(const std::vector<const SOBaseEquipData*>& configurations);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  BaseCharacter* Unit() const;
  bool IsPlayerTeam() const;
  void OnInventoryChanged() { Refresh(); }

  bool _isListening = false;
};

}  // namespace Games
