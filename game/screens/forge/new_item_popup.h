// The simple equip popup: a forged item for an empty slot. Equipping is the only way out of it.
#pragma once

#include <functional>
#include <optional>

#include "game/data/equipment/equipment_model_data.h"
#include "game/screens/forge/item_forge_element_ui.h"
#include "platform/canvas/button.h"
#include "ui/ui_popup.h"

namespace Games {

class NewItemPopup : public Korvex::Core::UI::UIPopup<NewItemPopup> {
 public:
  using EquipCallback = std::function<void(const EquipmentModelData&)>;

  engine::Ref<engine::Button> equipButton;
  engine::Ref<ItemForgeElementUI> itemEquipUI;

  // Without an item the popup closes at once.
  void Init(const EquipmentModelData* data, EquipCallback onEquip);
  void Show();
  void OnClickEquipButton();

 protected:
  void Start() override;

 private:
  std::optional<EquipmentModelData> _equipModel;
  EquipCallback _onEquip;
};

}  // namespace Games
