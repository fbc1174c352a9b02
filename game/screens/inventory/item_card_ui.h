// What every item card shares: the item's icon on a rarity sprite with its level, or the empty card's
// placeholder. The inventory cell, the forge's pending card and the wing card add their own taps.
#pragma once

#include "game/data/display/enum_data.h"
#include "game/data/equipment/so_base_equip_data.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/component.h"

namespace Games {

class ItemCardUI : public engine::Component {
 public:
  engine::Ref<engine::Image> bgRarityImage;
  engine::Ref<engine::Image> itemImage;
  engine::Ref<engine::Image> placeholderImage;
  engine::Ref<engine::Text> levelText;

  int Level() const { return _level; }
  const SOBaseEquipData* EquipData() const { return _equipData; }

 protected:
  // Which sprite of the rarity's row lies under the icon.
  using RaritySpriteField = std::string OneEnumRarityData::*;

  // Shows `data` at a 0-based level; without it, the empty look.
  void ShowItem(const SOBaseEquipData* data, int level,
                RaritySpriteField raritySprite = &OneEnumRarityData::RaritySprite);
  void ShowEmpty();

 private:
  int _level = 0;
  const SOBaseEquipData* _equipData = nullptr;
};

}  // namespace Games
