// How the hero attacks with a weapon: in reach of the blade, or from afar with a projectile.
#pragma once

#include <boost/describe/enum.hpp>

namespace Games {

enum class UnitAttackType { Melee = 0, Ranged = 1 };
BOOST_DESCRIBE_ENUM(UnitAttackType, Melee, Ranged)

}  // namespace Games
