// The live stats of one unit in a fight: one stat object per type, reached through the list or by
// type. References that lookups return stay valid until the next Init or SetOrUpdateStat.
#pragma once

#include <map>
#include <vector>

#include "game/battle/stats/base_stat.h"

namespace Games {

class BaseStats {
 public:
  // Takes the given stats (callers pass fresh copies) and resets every present value to its full value.
  void Init(std::vector<BaseStat> stats);
  // Raises std::invalid_argument when the list holds two stats of one type.
  void GenerateCachedStats();

  // The type must be present; raises std::out_of_range otherwise.
  BaseStat& operator[](CharacterStatType type);
  bool TryGetStat(CharacterStatType type, BaseStat*& stat);
  // 0 for a missing type.
  float GetStatValue(CharacterStatType type) const;
  // Adds to the present value, capped at the full value; there is no lower bound.
  void AddCurrentValue(CharacterStatType type, float value);
  void SetOrUpdateStat(CharacterStatType type, float initValue, float currentValue);

  const std::vector<BaseStat>& CharacterStats() const { return _characterStats; }

 private:
  std::vector<BaseStat> _characterStats;
  std::map<CharacterStatType, std::size_t> _cachedStats;
};

}  // namespace Games
