// The item rarities, from the most common up. `Arfifact` keeps the spelling the stored records use.
#pragma once

#include <boost/describe/enum.hpp>

namespace Games {

enum class EquipRarityType {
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
BOOST_DESCRIBE_ENUM(EquipRarityType, Common, Uncommon, Rare, Epic, Legendary, Mythic, Arfifact, Ancient,
                    Immortal, Divine)

}  // namespace Games
