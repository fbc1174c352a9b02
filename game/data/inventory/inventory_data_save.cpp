/*
 * Holds the worn items and the seen ids as plain lists searched from the front. A call that
 * changes a list saves the whole record before it returns, and one that finds nothing to change
 * returns false without a save.
 */
#include "game/data/inventory/inventory_data_save.h"

#include <algorithm>

namespace Games {

bool InventoryDataSave::AddEquipment(std::shared_ptr<EquipmentModelData> data) {
  if (!data) return false;
  auto same = std::find_if(equipmentsHad.begin(), equipmentsHad.end(), [&](const auto& item) {
    return item && item->EquipSlotType == data->EquipSlotType;
  });
  // Replacing in place keeps the item's position, so the list stays in first-equipped order.
  if (same != equipmentsHad.end()) {
    *same = std::move(data);
  } else {
    equipmentsHad.push_back(std::move(data));
  }
  Save();
  return true;
}

bool InventoryDataSave::RemoveEquipment(EquipSlotType slotType) {
  auto found = std::find_if(equipmentsHad.begin(), equipmentsHad.end(),
                            [&](const auto& item) { return item && item->EquipSlotType == slotType; });
  if (found == equipmentsHad.end()) return false;
  equipmentsHad.erase(found);
  Save();
  return true;
}

bool InventoryDataSave::HasSeenEquipId(const std::string& equipId) const {
  return !equipId.empty() &&
         std::find(seenEquipIds.begin(), seenEquipIds.end(), equipId) != seenEquipIds.end();
}

bool InventoryDataSave::SetSeenEquipId(const std::string& equipId, bool isSeen) {
  if (equipId.empty()) return false;
  auto found = std::find(seenEquipIds.begin(), seenEquipIds.end(), equipId);
  // Nothing to do when the wish matches the list: marking a listed id as seen, or unmarking an
  // unlisted one. Past this line, unmarking has a valid iterator to erase.
  if (isSeen == (found != seenEquipIds.end())) return false;
  if (isSeen) {
    seenEquipIds.push_back(equipId);
  } else {
    seenEquipIds.erase(found);
  }
  Save();
  return true;
}

}  // namespace Games
