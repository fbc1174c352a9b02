// The kinds of status effect a unit can carry, one of each at most. Only poison has behaviour.
#pragma once

#include <boost/describe/enum.hpp>

namespace Games {

enum class StatusEffectType { Freeze = 0, Repel = 1, Poison = 2 };
BOOST_DESCRIBE_ENUM(StatusEffectType, Freeze, Repel, Poison)

}  // namespace Games
