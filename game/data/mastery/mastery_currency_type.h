// The currencies a mastery upgrade may cost.
#pragma once

#include <boost/describe/enum.hpp>

namespace Games {

enum class MasteryCurrencyType { Gem = 0, Bone = 1, Brick = 2 };
BOOST_DESCRIBE_ENUM(MasteryCurrencyType, Gem, Bone, Brick)

}  // namespace Games
