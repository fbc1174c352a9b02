// The slot limits of the battle-skill bar.
#pragma once

#include <boost/describe/class.hpp>

namespace Games {

struct BattleSkillConfig {
  int MaxSkillSlot = 3;
  int MaxPlayerSkill = 0;
  int MaxUltimateSkill = 0;
  int MaxPetSkill = 3;
};
BOOST_DESCRIBE_STRUCT(BattleSkillConfig, (), (MaxSkillSlot, MaxPlayerSkill, MaxUltimateSkill, MaxPetSkill))

}  // namespace Games
