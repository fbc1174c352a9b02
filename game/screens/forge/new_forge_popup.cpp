/*
 * Holds the offered item, the worn item and a key that tells the owner which pending entry is
 * meant. Init fills all three and Show draws both sides, each compared from its own point of view.
 * Equip swaps the items, redraws, reports the swap under the old key and then moves the key on;
 * Sell reports the current key and closes.
 */
#include "game/screens/forge/new_forge_popup.h"

#include "game/data/ads/log_detail_in_game.h"
#include "game/data/display/so_enum_all_in_game_data.h"
#include "game/data/equipment/equiment_controller.h"

namespace Games {

void NewForgePopup::Start() {
  UIPopup<NewForgePopup>::Start();
  if (closeButton) closeButton->OnClick().Add(this, &NewForgePopup::OnClickCloseButton);
  if (equipButton) equipButton->OnClick().Add(this, &NewForgePopup::OnClickEquipButton);
  if (sellButton) sellButton->OnClick().Add(this, &NewForgePopup::OnClickSellButton);
}

void NewForgePopup::Init(const EquipmentModelData& newModel, const EquipmentModelData& equippedModel,
                         EquipCallback onEquip, SellCallback onSell) {
  _onEquip = std::move(onEquip);
  _onSell = std::move(onSell);
  _equippedModel = equippedModel;
  _newModel = newModel;
  // At first the key equals the offered item; after each swap it is brought back in line with it.
  _modelKey = newModel;
  Show();
}

void NewForgePopup::Show() {
  EquimentController* equipment = EquimentController::Instance();
  if (!equipment) return;
  const SOBaseEquipData* equippedData = equipment->GetBaseEquipData(&_equippedModel);
  const SOBaseEquipData* newData = equipment->GetBaseEquipData(&_newModel);
  // The two calls swap the roles of self and other, so a stronger new item shows Higher on its own
  // side and Lower on the worn side.
  if (itemEquipUI)
    itemEquipUI->Init(_equippedModel, equippedData,
                      CompareEquip(&_equippedModel, equippedData, &_newModel, newData));
  if (itemNewUI)
    itemNewUI->Init(_newModel, newData, CompareEquip(&_newModel, newData, &_equippedModel, equippedData));
}

namespace {
// A stat without a display row counts as a main stat.
bool IsSubStat(CharacterStatType type) {
  const SOEnumAllInGameData* display = SOEnumAllInGameData::Instance();
  const OneEnumStatData* row = display ? display->EnumStatData.Get(type) : nullptr;
  return row && row->IsSub;
}
}  // namespace

// Compares one value only: the first main stat of self that the other item also has, each scaled
// to its own item's level. With 120 against 100 the result is Higher, and later stats are not
// looked at. Missing data, an empty stat list or no shared main stat gives Equal, which draws no
// arrow.
StatComparisonResult NewForgePopup::CompareEquip(const EquipmentModelData* selfModel,
                                                 const SOBaseEquipData* selfData,
                                                 const EquipmentModelData* otherModel,
                                                 const SOBaseEquipData* otherData) {
  if (!selfModel || !selfData || !otherModel || !otherData) return StatComparisonResult::Equal;
  if (selfData->Stats.empty() || otherData->Stats.empty()) return StatComparisonResult::Equal;
  for (const StatData& stat : selfData->Stats) {
    if (IsSubStat(stat.StatType)) continue;
    for (const StatData& other : otherData->Stats) {
      if (other.StatType != stat.StatType || IsSubStat(other.StatType)) continue;
      const float self = selfData->GetScaledStatValue(&stat, selfModel->Level);
      const float theirs = otherData->GetScaledStatValue(&other, otherModel->Level);
      if (self > theirs) return StatComparisonResult::Higher;
      if (self < theirs) return StatComparisonResult::Lower;
      return StatComparisonResult::Equal;
    }
  }
  return StatComparisonResult::Equal;
}

// With A offered and B worn, the swap leaves A worn and B offered. The callback gets key A, offer
// B and worn A, so the owner can still find the entry by its former item.
void NewForgePopup::OnClickEquipButton() {
  LogDetailInGame::LogFirebaseEquip("equip_item", &_newModel);
  EquipmentModelData formerEquipped = _equippedModel.Clone();
  _equippedModel = _newModel.Clone();
  _newModel = formerEquipped;
  Show();
  if (_onEquip) _onEquip(_modelKey, _newModel, _equippedModel);
  // Must come after the callback, which needs the old key. From here on, a sale or another swap
  // refers to the item just taken off.
  _modelKey = _newModel.Clone();
}

void NewForgePopup::OnClickSellButton() {
  LogDetailInGame::LogFirebase("sell_item");
  if (_onSell) _onSell(_modelKey);
  Close();
}

}  // namespace Games
