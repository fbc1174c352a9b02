// One item cell: the item in its rarity frame with its level, or the empty slot's placeholder. In the
// inventory a tap on it answers for its slot; in the forge and offer popups it only shows an item.
#pragma once

#include <memory>

#include "game/data/equipment/equip_slot_type.h"
#include "game/data/equipment/equipment_model_data.h"
#include "game/data/equipment/so_base_equip_data.h"
#include "game/screens/inventory/item_card_ui.h"
#include "platform/canvas/button.h"

namespace Games {

class ItemElementUI : public ItemCardUI {
 public:
  engine::Ref<engine::Button> myButton;
  // Off for cells that only show an item.
  bool isClick = true;

  // Stores the slot; binds the item's configuration at its level, or nothing at level 0 without an item.
  void Init(std::shared_ptr<EquipmentModelData> model, EquipSlotType equipSlotType);
  // Binds a configuration at a level (0-based); without one the cell shows its placeholder.
  void Init(const SOBaseEquipData* data, int level);
  void ShowDefault();
  void Show();
  void OnMyClick();

  bool CanEquip() const { return EquipData() != nullptr; }
  const std::shared_ptr<EquipmentModelData>& EquipModel() const { return _equipModel; }
  EquipSlotType SlotType() const { return _equipSlotType; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<EquipmentModelData> _equipModel;
  EquipSlotType _equipSlotType = EquipSlotType::Helmet;
};

}  // namespace Games
