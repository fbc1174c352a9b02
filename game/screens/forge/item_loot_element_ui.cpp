/*
 * Turns an item into its configuration and level and passes both to the inherited card drawing,
 * with a null configuration and level 0 when there is no item. Taps reach the stored action
 * through OnClick.
 */
#include "game/screens/forge/item_loot_element_ui.h"

#include "game/data/equipment/equiment_controller.h"
#include "ui/ui_popup.h"

namespace Games {

void ItemLootElementUI::Awake() {
  if (myButton) myButton->OnClick().Add(this, &ItemLootElementUI::OnClick);
}

void ItemLootElementUI::OnClick() {
  if (Korvex::Core::UI::UIPopup<>::IsPopupOn()) return;
  if (_onClick) _onClick();
}

void ItemLootElementUI::Init(const EquipmentModelData* model, std::function<void()> onClick) {
  if (onClick) _onClick = std::move(onClick);
  // Each Init clears the mark, so SetNotifyVisible(true) has to come after it.
  SetNotifyVisible(false);
  EquimentController* equipment = EquimentController::Instance();
  Bind(model && equipment ? equipment->GetBaseEquipData(model) : nullptr, model ? model->Level : 0);
}

void ItemLootElementUI::Bind(const SOBaseEquipData* data, int level) { ShowItem(data, level); }

void ItemLootElementUI::SetNotifyVisible(bool visible) {
  if (notifyObject) notifyObject->SetActive(visible);
}

}  // namespace Games
