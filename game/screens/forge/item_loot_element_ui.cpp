#include "game/screens/forge/item_loot_element_ui.h"

#include <fmt/format.h>

#include "game/data/display/so_enum_all_in_game_data.h"
#include "game/data/equipment/equiment_controller.h"
#include "platform/render/sprites.h"
#include "ui/ui_popup.h"

namespace Games {

using engine::render::Sprites;

void ItemLootElementUI::Awake() {
  if (myButton) myButton->OnClick().Add(this, &ItemLootElementUI::OnClick);
}

void ItemLootElementUI::OnClick() {
  if (Korvex::Core::UI::UIPopup<>::IsPopupOn()) return;
  if (_onClick) _onClick();
}

void ItemLootElementUI::Init(const EquipmentModelData* model, std::function<void()> onClick) {
  if (onClick) _onClick = std::move(onClick);
  SetNotifyVisible(false);
  EquimentController* equipment = EquimentController::Instance();
  Bind(model && equipment ? equipment->GetBaseEquipData(model) : nullptr, model ? model->Level : 0);
}

void ItemLootElementUI::Bind(const SOBaseEquipData* data, int level) {
  _level = level;
  _equipData = data;
  if (!data) {
    ShowDefault();
    return;
  }
  const SOEnumAllInGameData* display = SOEnumAllInGameData::Instance();
  const OneEnumRarityData* rarity = display ? display->EnumRarityData.Get(data->RarityType) : nullptr;
  if (bgRarityImage && rarity) bgRarityImage->SetSprite(Sprites::Get(rarity->RaritySprite));
  if (placeholderImage) placeholderImage->Owner().SetActive(false);
  if (itemImage) {
    itemImage->SetSprite(Sprites::Get(data->IconSprite));
    itemImage->Owner().SetActive(true);
  }
  if (levelText) {
    levelText->SetValue(fmt::format("Lv.{}", SOBaseEquipData::ToDisplayLevel(level)));
    levelText->Owner().SetActive(true);
  }
}

void ItemLootElementUI::ShowDefault() {
  _level = 0;
  if (placeholderImage) placeholderImage->Owner().SetActive(true);
  if (itemImage) {
    itemImage->SetSprite(nullptr);
    itemImage->Owner().SetActive(false);
  }
  if (levelText) levelText->Owner().SetActive(false);
}

void ItemLootElementUI::SetNotifyVisible(bool visible) {
  if (notifyObject) notifyObject->SetActive(visible);
}

}  // namespace Games
