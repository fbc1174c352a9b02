// The equipment slots: one equipped item per slot. The forge never rolls Wing or Armor; the wing slot is
// filled from the wing tiers.
#pragma once

#include <boost/describe/enum.hpp>

namespace Games {

enum class EquipSlotType {
  Helmet = 0,
  Necklace = 1,
  Ring = 2,
  Wing = 3,
  Backpack = 4,
  Gloves = 5,
  Weapon = 6,
  Armor = 7,
  Belt = 8,
  Shoe = 9
};
BOOST_DESCRIBE_ENUM(EquipSlotType, Helmet, Necklace, Ring, Wing, Backpack, Gloves, Weapon, Armor, Belt, Shoe)

}  // namespace Games
