// The items the hero wears, at most one per slot. Equipping into an occupied slot replaces the old item,
// which the inventory then forgets; the caller decides what becomes of it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/mono_singleton.h"
#include "game/data/equipment/so_base_equip_data.h"
#include "game/data/inventory/inventory_data_save.h"

namespace Games {

class InventoryController : public Korvex::Core::MonoSingleton<InventoryController> {
 public:
  using SlotMap = std::map<EquipSlotType, std::shared_ptr<EquipmentModelData>>;

  Games::InventoryDataSave& InventoryDataSave();
  // The singleton's slot map, built from the record on first use.
  static SlotMap& _equipmentBySlot();
  void RebuildEquipmentCache();

  // Saves the record, then dispatches GameSignal::Game::Inventory::OnAddEquip. False for no item.
  bool AddEquipment(std::shared_ptr<EquipmentModelData> data);
  // A new item of the configuration at a random level from 0 to 99.
  void AddEquipment(const SOBaseEquipData* data);
  // Dispatches OnRemoveEquip only when an item was removed.
  bool RemoveEquipment(EquipSlotType slotType);
  bool HasEquipment(EquipSlotType slotType);
  std::shared_ptr<EquipmentModelData> GetEquipment(EquipSlotType slotType);
  SOBaseEquipData* GetEquipmentData(EquipSlotType slotType);

  bool HasSeenEquipId(const std::string& equipId);
  bool SetSeenEquipId(const std::string& equipId, bool isSeen = true);

  // Developer command: equips a random common item of a random forge slot at level 1.
  void TestDropEquipment();

 private:
  SlotMap& EquipmentBySlot();

  std::optional<Games::InventoryDataSave> _inventoryDataSave;
  std::optional<SlotMap> _pEquipmentBySlot;
};

}  // namespace Games
