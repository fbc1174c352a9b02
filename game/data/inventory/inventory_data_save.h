// The record of the items the hero wears, one per slot, and of the item configurations already seen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/base_data_save.h"
#include "game/data/equipment/equipment_model_data.h"

namespace Games {

class InventoryDataSave : public Korvex::Core::BaseDataSave<InventoryDataSave> {
 public:
  // In the order they were first equipped; shared with the controller's slot map.
  std::vector<std::shared_ptr<EquipmentModelData>> equipmentsHad;
  // Without duplicates.
  std::vector<std::string> seenEquipIds;

  std::string Key() const override { return "pl_inventory_data"; }
  std::string TypeName() const override { return "InventoryDataSave"; }

  // Replaces the first item of the same slot in place, else appends; saves. False for no item.
  bool AddEquipment(std::shared_ptr<EquipmentModelData> data);
  // Removes the first item of the slot and saves; false, without saving, when there is none.
  bool RemoveEquipment(EquipSlotType slotType);
  bool HasSeenEquipId(const std::string& equipId) const;
  // True when the list changed (and was saved).
  bool SetSeenEquipId(const std::string& equipId, bool isSeen);

 protected:
  void InitDefault() override {}
  void InitHasKey() override {}

  KX_DATA_SAVE(InventoryDataSave, equipmentsHad, seenEquipIds)
};

}  // namespace Games
