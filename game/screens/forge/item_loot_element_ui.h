// A pending card of the forge: the rolled item's icon on its rarity's frame, its level, and the mark on
// the card whose popup opens next. A tap runs the card's action unless a popup is open.
#pragma once

#include <functional>
#include <memory>

#include "game/data/equipment/equipment_model_data.h"
#include "game/data/equipment/so_base_equip_data.h"
#include "game/screens/inventory/item_card_ui.h"
#include "platform/canvas/button.h"

namespace Games {

class ItemLootElementUI : public ItemCardUI {
 public:
  engine::Ref<engine::Button> myButton;
  // May be absent.
  engine::Ref<engine::Object> notifyObject;

  // Keeps the previous action when `onClick` is empty. Without an item, or without its configuration, the
  // card shows its default look.
  void Init(const EquipmentModelData* model, std::function<void()> onClick = {});
  // Binds a configuration at a level; the item popups draw their icon cell through this too.
  void Bind(const SOBaseEquipData* data, int level);
  void SetNotifyVisible(bool visible);

 protected:
  void Awake() override;

 private:
  void OnClick();

  std::function<void()> _onClick;
};

}  // namespace Games
