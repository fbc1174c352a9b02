// The rarities of pet kinds, in the order of the equipment rarities; the summon roll falls back down it.
#pragma once

#include <boost/describe/enum.hpp>

namespace Games {

enum class PetRarityType {
  Common = 0,
  Uncommon = 1,
  Rare = 2,
  Epic = 3,
  Legendary = 4,
  Mythic = 5,
  Arfifact = 6,
  Ancient = 7,
  Immortal = 8,
  Divine = 9
};
BOOST_DESCRIBE_ENUM(PetRarityType, Common, Uncommon, Rare, Epic, Legendary, Mythic, Arfifact, Ancient,
                    Immortal, Divine)

}  // namespace Games
