/*
 * Wires both close buttons to one handler and fills a single item panel. Init copies the item
 * first, so the configuration lookup and the panel work from the popup's own copy.
 */
#include "game/screens/forge/infor_equipment_popup.h"

#include "game/data/equipment/equiment_controller.h"

namespace Games {

void InforEquipmentPopup::Start() {
  UIPopup<InforEquipmentPopup>::Start();
  if (closeBgButton) closeBgButton->OnClick().Add(this, &InforEquipmentPopup::OnClickClose);
  if (closeButton) closeButton->OnClick().Add(this, &InforEquipmentPopup::OnClickClose);
}

void InforEquipmentPopup::Init(const EquipmentModelData* data) {
  if (!data) {
    _equipModel.reset();
    Close();
    return;
  }
  _equipModel = *data;
  EquimentController* equipment = EquimentController::Instance();
  // Equal keeps the stat arrow off, since nothing is compared here.
  if (equipment && itemEquipUI)
    itemEquipUI->Init(*_equipModel, equipment->GetBaseEquipData(&*_equipModel), StatComparisonResult::Equal);
}

}  // namespace Games
