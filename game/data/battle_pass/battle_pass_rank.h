// The two tracks of the battle pass.
#pragma once

#include <boost/describe/enum.hpp>

namespace Games {

enum class BattlePassRank { Free = 0, Premium = 1 };
BOOST_DESCRIBE_ENUM(BattlePassRank, Free, Premium)

}  // namespace Games
