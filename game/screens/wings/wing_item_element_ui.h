// The item card of the wing screen: the wing's icon on its rarity's badge with its level, or the empty
// card's placeholder.
#pragma once

#include "game/data/equipment/so_wing_equip_data.h"
#include "game/screens/inventory/item_card_ui.h"

namespace Games {

class WingItemElementUI : public ItemCardUI {
 public:
  // Shows a wing at a 0-based level; without one, the empty card.
  void Init(const SOWingEquipData* data, int level);

  const SOWingEquipData* EquipData() const { return _equipData; }
  bool CanEquip() const { return _equipData != nullptr; }

 private:
  const SOWingEquipData* _equipData = nullptr;
};

}  // namespace Games
