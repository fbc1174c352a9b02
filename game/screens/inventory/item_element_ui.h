// One item cell: the item in its rarity frame with its level, or the empty slot's placeholder. In the
// inventory a tap on it answers for its slot; in the forge and offer popups it only shows an item.
#pragma once

#include <memory>

#include "game/data/equipment/equip_slot_type.h"
#include "game/data/equipment/equipment_model_data.h"
#include "game/data/equipment/so_base_equip_data.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/component.h"

namespace Games {

class ItemElementUI : public engine::Component {
 public:
  engine::Ref<engine::Image> bgRarityImage;
  engine::Ref<engine::Image> itemImage;
  engine::Ref<engine::Image> placeholderImage;
  engine::Ref<engine::Text> levelText;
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

  bool CanEquip() const { return _equipData != nullptr; }
  const SOBaseEquipData* EquipData() const { return _equipData; }
  const std::shared_ptr<EquipmentModelData>& EquipModel() const { return _equipModel; }
  EquipSlotType SlotType() const { return _equipSlotType; }
  int Level() const { return _level; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  int _level = 0;
  const SOBaseEquipData* _equipData = nullptr;
  std::shared_ptr<EquipmentModelData> _equipModel;
  EquipSlotType _equipSlotType = EquipSlotType::Helmet;
};

}  // namespace Games
