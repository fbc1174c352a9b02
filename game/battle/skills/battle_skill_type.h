// The kinds of battle skill, and their order in the skill bar (lower first). Only Player and Pet skills
// exist; None marks an empty slot that fills the bar.
#pragma once

namespace Games {

enum class BattleSkillType {
  None = 0,
  Player = 1,
  Ultimate = 2,
  Pet = 3,
  Mount = 4,
  Relic = 5,
  Companion = 6
};

enum class BattleSkillPriority { Player = 0, Ultimate = 1, Pet = 2, Mount = 3, Relic = 4, Companion = 5 };

}  // namespace Games
