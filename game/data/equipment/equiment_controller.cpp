/*
 * Finds an item's configuration by its slot's list, then by rarity and id, and narrows the result
 * to a weapon or wing on request. The pointers returned are owned by the catalogue's lists.
 */
#include "game/data/equipment/equiment_controller.h"

namespace Games {

SOBaseEquipData* EquimentController::GetBaseEquipData(const EquipmentModelData* mode) const {
  SOEquimentGameData* catalogue = sOEquimentGameData();
  if (!mode || !catalogue) return nullptr;
  const SOEquimentGameData::LstEquipSlotType* entry = catalogue->GetEquipSlotType(mode->EquipSlotType);
  if (!entry || !entry->SOEquipDatas) return nullptr;
  for (const std::shared_ptr<SOBaseEquipData>& data : *entry->SOEquipDatas)
    if (data && data->RarityType == mode->EquipRarityType && data->Id == mode->Id) return data.get();
  return nullptr;
}

SOWeaponEquipData* EquimentController::GetWeaponEquipData(const EquipmentModelData* model) const {
  // A dynamic_cast of null is null, so a failed lookup and a configuration of another class give
  // the same answer.
  return dynamic_cast<SOWeaponEquipData*>(GetBaseEquipData(model));
}

SOWingEquipData* EquimentController::GetWingEquipData(const EquipmentModelData* model) const {
  return dynamic_cast<SOWingEquipData*>(GetBaseEquipData(model));
}

}  // namespace Games
