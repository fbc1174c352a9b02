// The spawner of "Dragon's Hoard".
#pragma once

#include "game/battle/dungeon/dungeon_spawn.h"

namespace Games {

class DungeonDragonSpawn : public DungeonSpawn {
 public:
  BattleType Type() const override { return BattleType::DungeonDragon; }
};

}  // namespace Games
