/*
 * Keeps two views of the worn items in step: the saved record and a map by slot, built from it on
 * first use and then used for every lookup. Adding and removing change the record first, then the
 * map, and dispatch their signal last, so a listener that asks the controller finds the new state.
 * Both views share the same item objects.
 */
#include "game/data/inventory/inventory_controller.h"

#include <vector>

#include "game/data/equipment/equiment_controller.h"
#include "game/data/equipment/so_equiment_game_data.h"
#include "game/data/signals/game_signal.h"
#include "platform/base/random.h"

namespace Games {

InventoryDataSave& InventoryController::InventoryDataSave() {
  if (!_inventoryDataSave) _inventoryDataSave = InventoryDataSave::Create();
  return *_inventoryDataSave;
}

InventoryController::SlotMap& InventoryController::_equipmentBySlot() {
  return Instance()->EquipmentBySlot();
}

InventoryController::SlotMap& InventoryController::EquipmentBySlot() {
  if (!_pEquipmentBySlot) RebuildEquipmentCache();
  return *_pEquipmentBySlot;
}

// Builds a fresh map and swaps it in whole. Null entries are skipped, and should the record hold
// two items of one slot, the later one wins.
void InventoryController::RebuildEquipmentCache() {
  SlotMap map;
  for (const std::shared_ptr<EquipmentModelData>& item : InventoryDataSave().equipmentsHad)
    if (item) map[item->EquipSlotType] = item;
  _pEquipmentBySlot = std::move(map);
}

bool InventoryController::AddEquipment(std::shared_ptr<EquipmentModelData> data) {
  if (!data) return false;
  SlotMap& slots = EquipmentBySlot();
  // Passed as a copy of the pointer, not moved, because the map line below still needs the item.
  InventoryDataSave().AddEquipment(data);
  slots[data->EquipSlotType] = data;
  GameSignal::Game::Inventory::OnAddEquip.Dispatch();
  return true;
}

void InventoryController::AddEquipment(const SOBaseEquipData* data) {
  AddEquipment(EquipmentModelData::FromEquipData(data));
}

bool InventoryController::RemoveEquipment(EquipSlotType slotType) {
  SlotMap& slots = EquipmentBySlot();
  // The record decides whether there was anything to remove; on false the map stays untouched and
  // no signal goes out.
  if (!InventoryDataSave().RemoveEquipment(slotType)) return false;
  slots.erase(slotType);
  GameSignal::Game::Inventory::OnRemoveEquip.Dispatch();
  return true;
}

bool InventoryController::HasEquipment(EquipSlotType slotType) {
  return EquipmentBySlot().contains(slotType);
}

std::shared_ptr<EquipmentModelData> InventoryController::GetEquipment(EquipSlotType slotType) {
  SlotMap& slots = EquipmentBySlot();
  const auto found = slots.find(slotType);
  return found == slots.end() ? nullptr : found->second;
}

SOBaseEquipData* InventoryController::GetEquipmentData(EquipSlotType slotType) {
  const std::shared_ptr<EquipmentModelData> item = GetEquipment(slotType);
  EquimentController* equipment = EquimentController::Instance();
  // Null for an empty slot and also while no equipment controller exists.
  return item && equipment ? equipment->GetBaseEquipData(item.get()) : nullptr;
}

bool InventoryController::HasSeenEquipId(const std::string& equipId) {
  return InventoryDataSave().HasSeenEquipId(equipId);
}

bool InventoryController::SetSeenEquipId(const std::string& equipId, bool isSeen) {
  return InventoryDataSave().SetSeenEquipId(equipId, isSeen);
}

void InventoryController::TestDropEquipment() {
  SOEquimentGameData* catalogue = SOEquimentGameData::Instance();
  if (!catalogue) return;
  const auto& slots = catalogue->LstEquipForgeSlotTypes();
  if (slots.empty()) return;
  // The upper bound is the size itself, as the result is used directly as an index; the empty
  // check above keeps the range from being 0 to 0.
  const auto& entry = slots[engine::Random::Range(0, static_cast<int>(slots.size()))];
  if (!entry->SOEquipDatas) return;
  std::vector<const SOBaseEquipData*> commons;
  for (const std::shared_ptr<SOBaseEquipData>& data : *entry->SOEquipDatas)
    if (data && data->RarityType == EquipRarityType::Common) commons.push_back(data.get());
  if (commons.empty()) return;
  const SOBaseEquipData* chosen = commons[engine::Random::Range(0, static_cast<int>(commons.size()))];
  AddEquipment(EquipmentModelData::FromEquipData(chosen, 1, 1));
}

}  // namespace Games
