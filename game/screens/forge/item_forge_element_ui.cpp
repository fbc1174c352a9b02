/*
 * Keeps one item with its level, configuration and comparison result, and draws them onto the
 * optional widgets of the panel. Init stores the state and then calls Show, which can redraw from
 * it later without new arguments.
 */
#include "game/screens/forge/item_forge_element_ui.h"

#include <fmt/format.h>

#include "game/data/display/so_enum_all_in_game_data.h"
#include "game/data/inventory/inventory_controller.h"
#include "platform/render/sprites.h"

namespace Games {

void ItemForgeElementUI::Init(const EquipmentModelData& model, const SOBaseEquipData* data,
                              StatComparisonResult statComparisonResult) {
  if (!data) return;
  _model = model;
  _statComparisonResult = statComparisonResult;
  _level = model.Level;
  if (itemEquipUI) itemEquipUI->Bind(data, _level);
  // Only the pointer is kept, so the configuration must outlive its use by Show.
  equipData = data;
  Show();
}

void ItemForgeElementUI::Show() {
  if (!equipData) return;
  const SOEnumAllInGameData* display = SOEnumAllInGameData::Instance();
  const OneEnumRarityData* rarity = display ? display->EnumRarityData.Get(equipData->RarityType) : nullptr;
  if (RarityTypeImage && rarity) {
    RarityTypeImage->SetSprite(engine::render::Sprites::Get(rarity->RaritySprite));
    RarityTypeImage->SetNativeSize();
  }
  if (nameText) {
    if (rarity) nameText->SetColor(rarity->RarityColor());
    nameText->SetValue(equipData->GetNameEquipText());
  }
  if (baseStatText) {
    std::string text = equipData->GetBaseStatText(_level);
    // Higher appends sprite 0 and Lower sprite 1, so a stat text "120" that compares higher
    // becomes "120 <sprite index=0>"; Equal leaves the text bare.
    if (_statComparisonResult != StatComparisonResult::Equal)
      text = fmt::format("{0} <sprite index={1}>", text,
                         _statComparisonResult == StatComparisonResult::Higher ? 0 : 1);
    baseStatText->SetValue(text);
  }
  if (subStatText) subStatText->SetValue(equipData->GetSubStatText(_level));
  if (newForgeObject) newForgeObject->SetActive(isNewForge());
}

// Asks the inventory on each call, so the mark follows the seen state as of the last Show.
bool ItemForgeElementUI::isNewForge() const {
  InventoryController* inventory = InventoryController::Instance();
  return _model && inventory && !inventory->HasSeenEquipId(_model->Id);
}

}  // namespace Games
