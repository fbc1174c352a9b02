/*
 * Adds the level steps to the base first and compounds the sum afterwards: base 100, step 10 and
 * factor 2 give 480 at level 3.
 */
#include "game/data/pets/pet_level_stat_formula.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Games {

float PetLevelStatFormula::Evaluate(int level) const {
  // Negative levels also count as level 1.
  const int steps = level > 1 ? level - 1 : 0;
  float value = baseAtLevel1 + addPerLevel * static_cast<float>(steps);
  const float m = multiplierPerLevel;
  const float tolerance =
      std::max(1e-6f * std::max(std::fabs(m), 1.0f), 8 * std::numeric_limits<float>::denorm_min());
  if (m > 0 && std::fabs(1 - m) >= tolerance) value *= std::pow(m, static_cast<float>(steps));
  return value;
}

}  // namespace Games
