// One stat of an item configuration at level 0.
#pragma once

#include <boost/describe/class.hpp>

#include "game/data/equipment/character_stat_type.h"

namespace Games {

struct StatData {
  CharacterStatType StatType = CharacterStatType::Hp;
  float Value = 0;
};
BOOST_DESCRIBE_STRUCT(StatData, (), (StatType, Value))

}  // namespace Games
