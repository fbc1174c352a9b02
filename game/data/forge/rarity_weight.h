// One rarity of a forge level: its weight in hundredths of a percent and the item levels it rolls.
#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "game/data/equipment/equip_rarity_type.h"

namespace Games {

struct RarityWeight {
  EquipRarityType RarityType = EquipRarityType::Common;
  // 1250 means 12.50 %.
  int Weight = 0;
  int MinLogicLevel = 0;
  int MaxLogicLevel = 99;

  // Weight / 100 as "{0:0.00}%".
  std::string DisplayWeight() const;
  // Uniform from MinLogicLevel to MaxLogicLevel inclusive, unclamped.
  int RandomLevel() const;
};
BOOST_DESCRIBE_STRUCT(RarityWeight, (), (RarityType, Weight, MinLogicLevel, MaxLogicLevel))

}  // namespace Games
