// The masteries: the auto-forge speed and the exp boost.
#pragma once

#include <boost/describe/enum.hpp>

namespace Games {

enum class MasteryType { AutoLootSpeed = 0, ExpBoostMultiplier = 1 };
BOOST_DESCRIBE_ENUM(MasteryType, AutoLootSpeed, ExpBoostMultiplier)

}  // namespace Games
