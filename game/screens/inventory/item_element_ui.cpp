/*
 * Turns an equipped item into its configuration and level for the card to draw, and answers taps
 * by slot. The Init that takes a model stores it with the slot for OnMyClick; the Init that takes
 * a configuration changes neither of them.
 */
#include "game/screens/inventory/item_element_ui.h"

#include <fmt/format.h>

#include "game/data/equipment/equiment_controller.h"
#include "game/data/forge/so_rarity_config_data.h"
#include "game/data/wings/so_wing_game_data.h"
#include "game/screens/forge/infor_equipment_popup.h"
#include "game/screens/tabs/screen_manager.h"
#include "ui/toast.h"

namespace Games {

namespace {
constexpr float kToastSeconds = 1.3f;

int LevelUnlockWing() {
  SOWingGameData* wings = SOWingGameData::Instance();
  // Without the shared instance, a default-constructed one supplies the level.
  return wings ? wings->LevelUnlock : SOWingGameData().LevelUnlock;
}
}  // namespace

void ItemElementUI::Start() {
  if (myButton) myButton->OnClick().Add(this, &ItemElementUI::OnMyClick);
}

void ItemElementUI::OnDestroy() {
  if (myButton) myButton->OnClick().Remove(this, &ItemElementUI::OnMyClick);
}

void ItemElementUI::Init(std::shared_ptr<EquipmentModelData> model, EquipSlotType equipSlotType) {
  _equipSlotType = equipSlotType;
  _equipModel = std::move(model);
  // A plain 0 does not convert to an enum, so this calls the configuration overload rather than
  // itself.
  if (!_equipModel) return Init(nullptr, 0);
  const SOBaseEquipData* data = nullptr;
  if (EquimentController* equipment = EquimentController::Existing())
    data = equipment->GetBaseEquipData(_equipModel.get());
  Init(data, _equipModel->Level);
}

void ItemElementUI::Init(const SOBaseEquipData* data, int level) { ShowItem(data, level); }

void ItemElementUI::ShowDefault() { ShowEmpty(); }

void ItemElementUI::Show() { ShowItem(EquipData(), Level()); }

void ItemElementUI::OnMyClick() {
  if (!isClick) return;
  // Armor and wing taps are answered before the model is tested, so these slots react even when
  // empty.
  if (_equipSlotType == EquipSlotType::Armor) {
    Korvex::Core::UI::Toast::Show("Coming Soon !", kToastSeconds);
    return;
  }
  if (_equipSlotType == EquipSlotType::Wing) {
    // With LevelUnlock 4, forge level 3 shows "Unlock at level 5" and forge level 4 opens the wing
    // screen.
    if (SORarityConfigData::CurrentForgeLevel() < LevelUnlockWing())
      Korvex::Core::UI::Toast::Show(fmt::format("Unlock at level {}", LevelUnlockWing() + 1), kToastSeconds);
    else if (ScreenManager* screens = ScreenManager::Existing())
      screens->OpenScreen(ScreenType::WingCraftScreen);
    return;
  }
  // An empty slot, or a cell filled from a configuration alone, has no item for the popup to show.
  if (!_equipModel) return;
  // The popup reads the item when it opens; the cell keeps it alive until then.
  InforEquipmentPopup::OpenViewAsync(
      [item = _equipModel](InforEquipmentPopup& popup) { popup.Init(item.get()); });
}

}  // namespace Games
