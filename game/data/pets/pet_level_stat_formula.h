// One stat of a pet kind by level: a value at level 1, a step added per level above 1 and a compound
// factor per level above 1.
#pragma once

#include <boost/describe/class.hpp>

namespace Games {

struct PetLevelStatFormula {
  float baseAtLevel1 = 100;
  float addPerLevel = 0;
  float multiplierPerLevel = 1;

  // Levels 0 and 1 both give baseAtLevel1; a factor of 0 or below, or of about 1, is not applied.
  float Evaluate(int level) const;
};
BOOST_DESCRIBE_STRUCT(PetLevelStatFormula, (), (baseAtLevel1, addPerLevel, multiplierPerLevel))

}  // namespace Games
