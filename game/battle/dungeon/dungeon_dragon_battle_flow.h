// "Dragon's Hoard": the dungeon whose dragons guard bricks.
#pragma once

#include "game/battle/dungeon/dungeon_battle_flow.h"

namespace Games {

class DungeonDragonBattleFlow : public DungeonBattleFlow {
 public:
  BattleType Type() const override { return BattleType::DungeonDragon; }

 protected:
  std::string_view TitleFormat() const override {
    return "<sprite index=0><color #FF4949> Dragon's Hoard </color>\n Difficulty {0}-{1}";
  }
};

}  // namespace Games
