#include "game/data/forge/rarity_weight.h"

#include <algorithm>
#include <limits>

#include "platform/base/random.h"
#include "platform/text/number_format.h"

namespace Games {

std::string RarityWeight::DisplayWeight() const {
  return engine::NumberFormat::Format(Weight / 100.0, "0.00") + "%";
}

int RarityWeight::RandomLevel() const {
  const int low = std::min(MinLogicLevel, MaxLogicLevel);
  const int high = std::max(MinLogicLevel, MaxLogicLevel);
  // The range's end is exclusive; at the top of int the last level is given up rather than overflow.
  return engine::Random::Range(low, high == std::numeric_limits<int>::max() ? high : high + 1);
}

}  // namespace Games
