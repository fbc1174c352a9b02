// The two sides of a fight.
#pragma once

#include <boost/describe/enum.hpp>

namespace Games {

enum class TeamId { Player = 0, Enemy = 1 };
BOOST_DESCRIBE_ENUM(TeamId, Player, Enemy)

}  // namespace Games
