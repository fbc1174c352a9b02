#include "game/screens/wings/wing_item_element_ui.h"

namespace Games {

void WingItemElementUI::Init(const SOWingEquipData* data, int level) {
  _equipData = data;
  // A wing lies on its rarity's badge, not on the item frame.
  ShowItem(data, level, &OneEnumRarityData::Icon);
}

}  // namespace Games
