// The sprites a unit wears: each equipment slot of the template has renderers that show the equipped item's
// unit sprite. Unless the unit is an enemy, it follows the inventory while enabled.
#pragma once

#include <map>
#include <vector>

#include "game/data/equipment/equip_slot_type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace engine {
class SpriteRenderer;
}

namespace Games {

class BaseCharacter;
struct EquipmentModelData;
class SOBaseEquipData;

struct EquipmentSpriteSlot {
  EquipSlotType SlotType = EquipSlotType::Helmet;
  std::vector<engine::Ref<engine::SpriteRenderer>> SpriteRenderers;
};

class UnitEquipVisual : public engine::Component {
 public:
  // Enemy templates set it, or they wear the player's items.
  engine::Ref<engine::Component> character;
  std::vector<EquipmentSpriteSlot> slots;

  // A configuration without a unit sprite leaves the renderers as they were; the wing slot is shown.
  void Equip(const SOBaseEquipData* configuration);
  void Equip(const EquipmentModelData* item);
  // Hides the wing; other slots keep their last sprite.
  void Unequip(EquipSlotType slotType);
  void ApplyEquipments(const std::vector<const SOBaseEquipData*>& configurations);
  // Sprites stay as they were: a unit never stands bare.
  void UnequipAll() {}
  void Refresh();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool FollowsInventory() const;
  void OnInventoryChanged() { Refresh(); }

  std::map<EquipSlotType, std::vector<engine::Ref<engine::SpriteRenderer>>> _bySlot;
  bool _isListening = false;
};

}  // namespace Games
