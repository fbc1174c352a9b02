// The kinds of combat text, each with its own template.
#pragma once

#include <boost/describe/enum.hpp>

namespace Games {

enum class DamageTextType { NormalDamage = 0, CriticalDamage = 1, BlockDamage = 2, Healing = 3 };
BOOST_DESCRIBE_ENUM(DamageTextType, NormalDamage, CriticalDamage, BlockDamage, Healing)

}  // namespace Games
