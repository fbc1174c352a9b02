// An owned item: which configuration it comes from, in which slot, of which rarity and at which level.
// Its stats are those of its configuration scaled by its level.
#pragma once

#include <memory>
#include <string>

#include <boost/describe/class.hpp>

#include "game/data/equipment/equip_rarity_type.h"
#include "game/data/equipment/equip_slot_type.h"

namespace Games {

class SOBaseEquipData;

struct EquipmentModelData {
  std::string Id;
  // 0 to 99, shown as Level + 1.
  int Level = 0;
  Games::EquipSlotType EquipSlotType = Games::EquipSlotType::Helmet;
  Games::EquipRarityType EquipRarityType = Games::EquipRarityType::Common;

  EquipmentModelData Clone() const { return *this; }

  // A new item of the configuration at a random level from 0 to 99; none without a configuration.
  static std::shared_ptr<EquipmentModelData> FromEquipData(const SOBaseEquipData* data);
  // The same between the two bounds, each clamped to 0..99; a max below min counts as min.
  static std::shared_ptr<EquipmentModelData> FromEquipData(const SOBaseEquipData* data, int minLogicLevel,
                                                           int maxLogicLevel);
};
BOOST_DESCRIBE_STRUCT(EquipmentModelData, (), (Id, Level, EquipSlotType, EquipRarityType))

}  // namespace Games
