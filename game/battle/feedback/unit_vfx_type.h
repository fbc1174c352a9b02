// The particle effects a unit can show on itself.
#pragma once

#include <boost/describe/enum.hpp>

namespace Games {

enum class UnitVfxType { FrostVfx = 0, SingleHealVfx = 1, HealChainVfx = 2 };
BOOST_DESCRIBE_ENUM(UnitVfxType, FrostVfx, SingleHealVfx, HealChainVfx)

}  // namespace Games
