// The battle modes: the campaign and the two dungeons.
#pragma once

#include <boost/describe/enum.hpp>

namespace Games {

enum class BattleType { Camp = 0, DungeonDragon = 1, DungeonZombie = 2 };
BOOST_DESCRIBE_ENUM(BattleType, Camp, DungeonDragon, DungeonZombie)

}  // namespace Games
