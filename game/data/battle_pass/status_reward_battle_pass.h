// What one track of one battle pass milestone shows.
#pragma once

#include <boost/describe/enum.hpp>

namespace Games {

enum class StatusRewardBattlePass { CanClaim = 0, CanNotClaim = 1, Claimed = 2 };
BOOST_DESCRIBE_ENUM(StatusRewardBattlePass, CanClaim, CanNotClaim, Claimed)

}  // namespace Games
