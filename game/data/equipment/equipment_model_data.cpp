/*
 * Makes owned items from configurations, copying the id, slot and rarity and rolling the level.
 */
#include "game/data/equipment/equipment_model_data.h"

#include <algorithm>
#include <memory>

#include "game/data/equipment/so_base_equip_data.h"
#include "platform/base/random.h"

namespace Games {

std::shared_ptr<EquipmentModelData> EquipmentModelData::FromEquipData(const SOBaseEquipData* data) {
  return FromEquipData(data, SOBaseEquipData::MinLogicLevel, SOBaseEquipData::MaxLogicLevel);
}

std::shared_ptr<EquipmentModelData> EquipmentModelData::FromEquipData(const SOBaseEquipData* data,
                                                                      int minLogicLevel, int maxLogicLevel) {
  if (!data) return nullptr;
  const int low = SOBaseEquipData::ClampLogicLevel(minLogicLevel);
  // Bounds given the wrong way round collapse to the lower one: 50 and 20 give a fixed level of
  // 50.
  const int high = std::max(low, SOBaseEquipData::ClampLogicLevel(maxLogicLevel));
  auto item = std::make_shared<EquipmentModelData>();
  item->Id = data->Id;
  // The upper bound of Range is exclusive, hence the + 1, without which level 99 could not be
  // rolled.
  item->Level = engine::Random::Range(low, high + 1);
  item->EquipSlotType = data->SlotType;
  item->EquipRarityType = data->RarityType;
  return item;
}

}  // namespace Games
