// How a unit attacks: in reach of its blade, or from afar with a projectile. The equipped weapon sets it.
#pragma once

#include <boost/describe/enum.hpp>

namespace Games {

enum class UnitAttackType { Melee = 0, Range = 1 };
BOOST_DESCRIBE_ENUM(UnitAttackType, Melee, Range)

}  // namespace Games
