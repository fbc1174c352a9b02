/*
 * Keeps a unit's stats in a vector, with a map from stat type to position in it. The map holds
 * indexes rather than pointers, so it stays right when SetOrUpdateStat grows the vector and its
 * elements move.
 */
#include "game/battle/stats/base_stats.h"

#include <stdexcept>
#include <utility>

namespace Games {

void BaseStats::Init(std::vector<BaseStat> stats) {
  _characterStats = std::move(stats);
  GenerateCachedStats();
  for (BaseStat& stat : _characterStats) stat.Init();
}

void BaseStats::GenerateCachedStats() {
  std::map<CharacterStatType, size_t> cache;
  for (size_t i = 0; i < _characterStats.size(); ++i) {
    // The emplace refuses a type that is already in the map, which is how a duplicate shows.
    if (!cache.emplace(_characterStats[i].statType, i).second) {
      throw std::invalid_argument("BaseStats: two stats of one type");
    }
  }
  _cachedStats = std::move(cache);
}

BaseStat& BaseStats::operator[](CharacterStatType type) { return _characterStats[_cachedStats.at(type)]; }

bool BaseStats::TryGetStat(CharacterStatType type, BaseStat*& stat) {
  const auto found = _cachedStats.find(type);
  if (found == _cachedStats.end()) {
    stat = nullptr;
    return false;
  }
  stat = &_characterStats[found->second];
  return true;
}

float BaseStats::GetStatValue(CharacterStatType type) const {
  const auto found = _cachedStats.find(type);
  return found == _cachedStats.end() ? 0.0f : _characterStats[found->second].currentValue;
}

// From 90 of 100, adding 20 gives 100 and adding -95 gives -5. A missing type is ignored, not
// created.
void BaseStats::AddCurrentValue(CharacterStatType type, float value) {
  BaseStat* stat = nullptr;
  if (!TryGetStat(type, stat)) return;
  if (stat->currentValue + value > stat->initValue) {
    stat->currentValue = stat->initValue;
  } else {
    stat->currentValue += value;
  }
}

// Both values are taken as given, without the cap that AddCurrentValue applies.
void BaseStats::SetOrUpdateStat(CharacterStatType type, float initValue, float currentValue) {
  BaseStat* stat = nullptr;
  if (TryGetStat(type, stat)) {
    stat->initValue = initValue;
    stat->currentValue = currentValue;
    return;
  }
  _characterStats.emplace_back(type, initValue, currentValue);
  // The stat was appended just before, so its index is the new size minus one.
  _cachedStats.emplace(type, _characterStats.size() - 1);
}

}  // namespace Games
