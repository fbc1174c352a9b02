// The mining tools.
#pragma once

#include <boost/describe/enum.hpp>

namespace Games {

enum class MiningToolType { Pickaxe = 0, Drill = 1, GoldPickaxe = 2 };
BOOST_DESCRIBE_ENUM(MiningToolType, Pickaxe, Drill, GoldPickaxe)

}  // namespace Games
