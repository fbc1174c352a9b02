/*
 * Spreads the inventory's equipment over the cells of the panel. Awake indexes the cells by slot,
 * and Refresh, which runs on enable and on both equip signals, looks them up there, so Awake has
 * to run first.
 */
#include "game/screens/inventory/inventory_ui.h"

#include "game/data/inventory/inventory_controller.h"
#include "game/data/signals/game_signal.h"

namespace Games {

void InventoryUI::Awake() {
  // A slot listed twice keeps its first cell.
  for (const SlotElementUI& slot : slotsElementUI)
    _dicSlotsElementUI.emplace(slot.SlotType, slot.ItemElement);
}

void InventoryUI::OnEnable() {
  GameSignal::Game::Inventory::OnAddEquip.Add(this, &InventoryUI::Refresh);
  GameSignal::Game::Inventory::OnRemoveEquip.Add(this, &InventoryUI::Refresh);
  Refresh();
}

void InventoryUI::OnDisable() {
  GameSignal::Game::Inventory::OnAddEquip.Remove(this, &InventoryUI::Refresh);
  GameSignal::Game::Inventory::OnRemoveEquip.Remove(this, &InventoryUI::Refresh);
}

ItemElementUI* InventoryUI::Cell(EquipSlotType slot) const {
  auto found = _dicSlotsElementUI.find(slot);
  return found == _dicSlotsElementUI.end() ? nullptr : found->second.Get();
}

void InventoryUI::Refresh() {
  InventoryController* inventory = InventoryController::Existing();
  for (const SlotElementUI& slot : slotsElementUI) {
    ItemElementUI* cell = Cell(slot.SlotType);
    if (!cell) continue;
    // Without an inventory the cell gets a null item and shows its placeholder, yet it still
    // learns its slot for taps.
    cell->Init(inventory ? inventory->GetEquipment(slot.SlotType) : nullptr, slot.SlotType);
  }
}

}  // namespace Games
