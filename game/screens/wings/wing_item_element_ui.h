// The item card of the wing screen: the wing's icon on its rarity's badge with its level, or the empty
// card's placeholder.
#pragma once

#include "game/data/equipment/so_wing_equip_data.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/component.h"

namespace Games {

class WingItemElementUI : public engine::Component {
 public:
  engine::Ref<engine::Image> bgRarityImage;
  engine::Ref<engine::Image> itemImage;
  engine::Ref<engine::Image> placeholderImage;
  engine::Ref<engine::Text> levelText;

  // Shows a wing at a 0-based level; without one, the empty card.
  void Init(const SOWingEquipData* data, int level);

  const SOWingEquipData* EquipData() const { return _equipData; }
  bool CanEquip() const { return _equipData != nullptr; }
  int Level() const { return _level; }

 private:
  void ShowEmpty();

  int _level = 0;
  const SOWingEquipData* _equipData = nullptr;
};

}  // namespace Games
