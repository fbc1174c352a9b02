// The information popup of one worn item, opened from the inventory.
#pragma once

#include <optional>

#include "game/data/equipment/equipment_model_data.h"
#include "game/screens/forge/item_forge_element_ui.h"
#include "platform/canvas/button.h"
#include "ui/ui_popup.h"

namespace Games {

class InforEquipmentPopup : public Korvex::Core::UI::UIPopup<InforEquipmentPopup> {
 public:
  engine::Ref<engine::Button> closeBgButton;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<ItemForgeElementUI> itemEquipUI;

  // Without an item the popup closes at once.
  void Init(const EquipmentModelData* data);

 protected:
  void Start() override;

 private:
  void OnClickClose() { Close(); }

  std::optional<EquipmentModelData> _equipModel;
};

}  // namespace Games
