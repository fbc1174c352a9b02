// "Zombie Outbreak": the dungeon whose zombies carry bones.
#pragma once

#include "game/battle/dungeon/dungeon_battle_flow.h"

namespace Games {

class DungeonZombieBattleFlow : public DungeonBattleFlow {
 public:
  BattleType Type() const override { return BattleType::DungeonZombie; }

 protected:
  std::string_view TitleFormat() const override {
    return "<sprite index=0><color #8E8E8E>Zombie Outbreak </color>\n Difficulty {0}-{1}";
  }
};

}  // namespace Games
