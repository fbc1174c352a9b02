// The premium currency and the two resources of the wallet.
#pragma once

#include <boost/describe/enum.hpp>

namespace Games {

enum class PlayerCurrencyType { Gem = 0 };
BOOST_DESCRIBE_ENUM(PlayerCurrencyType, Gem)

enum class PlayerResourcesType { Brick = 0, Bone = 1 };
BOOST_DESCRIBE_ENUM(PlayerResourcesType, Brick, Bone)

}  // namespace Games
