#include "game/screens/inventory/item_element_ui.h"

#include <fmt/format.h>

#include "game/data/display/so_enum_all_in_game_data.h"
#include "game/data/equipment/equiment_controller.h"
#include "game/data/forge/so_rarity_config_data.h"
#include "game/data/wings/so_wing_game_data.h"
#include "game/screens/finders/existing.h"
#include "game/screens/forge/infor_equipment_popup.h"
#include "game/screens/tabs/screen_manager.h"
#include "platform/render/sprites.h"
#include "ui/toast.h"

namespace Games {

using engine::render::Sprites;

namespace {
constexpr float kToastSeconds = 1.3f;

int CurrentLevel() {
  SORarityConfigData* config = SORarityConfigData::Instance();
  return config ? config->CurrentLevelRarity() : 0;
}

int LevelUnlockWing() {
  SOWingGameData* wings = SOWingGameData::Instance();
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
  if (!_equipModel) return Init(nullptr, 0);
  const SOBaseEquipData* data = nullptr;
  if (EquimentController* equipment = Existing<EquimentController>())
    data = equipment->GetBaseEquipData(_equipModel.get());
  Init(data, _equipModel->Level);
}

void ItemElementUI::Init(const SOBaseEquipData* data, int level) {
  _level = level;
  _equipData = data;
  if (!data) return ShowDefault();
  Show();
}

void ItemElementUI::ShowDefault() {
  _level = 0;
  if (placeholderImage) placeholderImage->Owner().SetActive(true);
  if (itemImage) {
    itemImage->SetSprite(nullptr);
    itemImage->Owner().SetActive(false);
  }
  if (levelText) levelText->Owner().SetActive(false);
}

void ItemElementUI::Show() {
  if (!_equipData) return ShowDefault();
  // The rarity's frame: the cell's background and its border in one sliced sprite.
  if (SOEnumAllInGameData* display = SOEnumAllInGameData::Instance(); display && bgRarityImage) {
    if (const OneEnumRarityData* row = display->EnumRarityData.Get(_equipData->RarityType))
      bgRarityImage->SetSprite(Sprites::Get(row->RaritySprite));
  }
  if (placeholderImage) placeholderImage->Owner().SetActive(false);
  if (itemImage) {
    itemImage->SetSprite(Sprites::Get(_equipData->IconSprite));
    itemImage->Owner().SetActive(true);
  }
  if (levelText) {
    levelText->SetValue(fmt::format("Lv.{}", SOBaseEquipData::ToDisplayLevel(_level)));
    levelText->Owner().SetActive(true);
  }
}

void ItemElementUI::OnMyClick() {
  if (!isClick) return;
  if (_equipSlotType == EquipSlotType::Armor) {
    Korvex::Core::UI::Toast::Show("Coming Soon !", kToastSeconds);
    return;
  }
  if (_equipSlotType == EquipSlotType::Wing) {
    if (CurrentLevel() < LevelUnlockWing())
      Korvex::Core::UI::Toast::Show(fmt::format("Unlock at level {}", LevelUnlockWing() + 1), kToastSeconds);
    else if (ScreenManager* screens = Existing<ScreenManager>())
      screens->OpenScreen(ScreenType::WingCraftScreen);
    return;
  }
  if (!_equipModel) return;
  // The popup reads the item when it opens; the cell keeps it alive until then.
  InforEquipmentPopup::OpenViewAsync(
      [item = _equipModel](InforEquipmentPopup& popup) { popup.Init(item.get()); });
}

}  // namespace Games
