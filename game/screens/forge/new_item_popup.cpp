/*
 * Shows a copy of one forged item and hands that copy to the equip callback when the button is
 * tapped. Init stores the callback and the item before Show draws them.
 */
#include "game/screens/forge/new_item_popup.h"

#include "game/data/ads/log_detail_in_game.h"
#include "game/data/equipment/equiment_controller.h"

namespace Games {

void NewItemPopup::Start() {
  UIPopup<NewItemPopup>::Start();
  if (equipButton) equipButton->OnClick().Add(this, &NewItemPopup::OnClickEquipButton);
}

void NewItemPopup::Init(const EquipmentModelData* data, EquipCallback onEquip) {
  _onEquip = std::move(onEquip);
  if (!data) {
    _equipModel.reset();
    Close();
    return;
  }
  _equipModel = *data;
  Show();
}

void NewItemPopup::Show() {
  EquimentController* equipment = EquimentController::Instance();
  if (!_equipModel || !equipment || !itemEquipUI) return;
  itemEquipUI->Init(*_equipModel, equipment->GetBaseEquipData(&*_equipModel), StatComparisonResult::Equal);
}

// The callback runs before Close, while the item is still held; without an item the tap neither
// reports nor closes.
void NewItemPopup::OnClickEquipButton() {
  if (!_equipModel) return;
  LogDetailInGame::LogFirebaseEquip("equip_item", &*_equipModel);
  if (_onEquip) _onEquip(*_equipModel);
  Close();
}

}  // namespace Games
