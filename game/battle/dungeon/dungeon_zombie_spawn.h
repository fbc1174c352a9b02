// The spawner of "Zombie Outbreak", which notes the start of its single wave in the log.
#pragma once

#include "game/battle/dungeon/dungeon_spawn.h"
#include "platform/base/log.h"

namespace Games {

class DungeonZombieSpawn : public DungeonSpawn {
 public:
  BattleType Type() const override { return BattleType::DungeonZombie; }

 protected:
  void OnSpawnStart() override { engine::Log::Info("Spawn wave 1"); }
};

}  // namespace Games
