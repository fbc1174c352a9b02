// One forge level: the loot experience that completes it and the rarities it rolls.
#pragma once

#include <cstdint>
#include <vector>

#include <boost/describe/class.hpp>

#include "game/data/forge/rarity_weight.h"

namespace Games {

struct ForgeEquipRarityWeight {
  int64_t LootExpLevelUp = 100;
  std::vector<Games::RarityWeight> RarityWeight;
};
BOOST_DESCRIBE_STRUCT(ForgeEquipRarityWeight, (), (LootExpLevelUp, RarityWeight))

}  // namespace Games
