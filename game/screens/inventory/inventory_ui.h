// The hero's equipment: one cell per slot, each redrawn from the inventory whenever the panel is enabled
// and after every add or remove.
#pragma once

#include <map>
#include <vector>

#include "game/data/equipment/equip_slot_type.h"
#include "game/screens/inventory/item_element_ui.h"
#include "platform/scene/component.h"

namespace Games {

struct SlotElementUI {
  EquipSlotType SlotType = EquipSlotType::Helmet;
  engine::Ref<ItemElementUI> ItemElement;
};

class InventoryUI : public engine::Component {
 public:
  // One record per slot, each slot type at most once.
  std::vector<SlotElementUI> slotsElementUI;

  void Refresh();
  // The cell of a slot, or null.
  ItemElementUI* Cell(EquipSlotType slot) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::map<EquipSlotType, engine::Ref<ItemElementUI>> _dicSlotsElementUI;
};

}  // namespace Games
