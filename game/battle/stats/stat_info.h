// A set of stats as configuration assets carry it. The list is what is stored; the lookup by type
// works on the very stat objects of the list, and a lookup of a missing type adds a zero stat that
// lives only in the lookup until SyncStatsListFromCache copies it into the list. References a lookup
// returns stay valid until the list is replaced (SyncStatsListFromCache, GenerateDefaultStats).
// The list is filled directly only before the first lookup, as the table reader does.
#pragma once

#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include <boost/describe/class.hpp>

#include "game/battle/stats/base_stat.h"

namespace Games {

class StatInfo {
 public:
  static constexpr float PercentToRate = 0.01f;

  std::vector<BaseStat> stats;

  StatInfo() = default;
  StatInfo(const StatInfo& other);
  StatInfo& operator=(const StatInfo& other);
  StatInfo(StatInfo&& other) noexcept;
  StatInfo& operator=(StatInfo&& other) noexcept;
  ~StatInfo() = default;

  std::vector<BaseStat>& Stats() { return stats; }
  const std::vector<BaseStat>& Stats() const { return stats; }

  // Never fails: a missing type is added to the lookup as a zero stat. Raises std::invalid_argument
  // when the list holds two stats of one type.
  BaseStat& operator[](CharacterStatType type);
  float GetStatValue(CharacterStatType type) { return (*this)[type].currentValue; }

  // One zero stat per stat type, in ascending order of type.
  void GenerateDefaultStats();
  // Adds a zero stat for every missing sub stat (types above 5) and copies them into the list.
  void EnsureSubStatsInitialized();
  // The list becomes the lookup's stats: the list's own, then those lookups added, in that order.
  void SyncStatsListFromCache();
  // A copy holding the lookup's stats, those only in the lookup included.
  StatInfo Clone();
  // Copies of the list's stats only.
  std::vector<BaseStat> CloneBaseStat() const { return stats; }
  // Raises Hp by HealthMultiplier percent when that is above 0.
  void ApplyGlobalMultipliers();

 private:
  struct Cache {
    std::deque<BaseStat> added;
    std::vector<std::pair<CharacterStatType, BaseStat*>> order;
  };

  Cache& BuildCacheIfAbsent();
  void CopyFrom(const StatInfo& other);
  void MoveFrom(StatInfo& other) noexcept;

  std::optional<Cache> _cachedStats;

  BOOST_DESCRIBE_CLASS(StatInfo, (), (stats), (), ())
};

}  // namespace Games
