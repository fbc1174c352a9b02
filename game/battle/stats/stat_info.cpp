/*
 * Puts a lookup by type, built on first need, over a plain stat list. The lookup points into the
 * list for the list's own stats and into its own deque for those added on demand; a deque keeps
 * its elements in place when it grows at the end, so references handed out earlier survive later
 * additions. Code that replaces the list must also drop the lookup, as GenerateDefaultStats and
 * SyncStatsListFromCache do, or its pointers would dangle.
 */
#include "game/battle/stats/stat_info.h"

#include <stdexcept>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

namespace Games {

namespace {

std::vector<CharacterStatType> AllStatTypes() {
  std::vector<CharacterStatType> types;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<CharacterStatType>>(
      [&](auto descriptor) { types.push_back(descriptor.value); });
  return types;
}

}  // namespace

StatInfo::StatInfo(const StatInfo& other) { CopyFrom(other); }

StatInfo& StatInfo::operator=(const StatInfo& other) {
  if (this != &other) CopyFrom(other);
  return *this;
}

StatInfo::StatInfo(StatInfo&& other) noexcept { MoveFrom(other); }

StatInfo& StatInfo::operator=(StatInfo&& other) noexcept {
  if (this != &other) MoveFrom(other);
  return *this;
}

// The copy gets its own lookup over its own objects, with the same added stats in the same order.
void StatInfo::CopyFrom(const StatInfo& other) {
  stats = other.stats;
  _cachedStats.reset();
  if (!other._cachedStats) return;
  Cache& cache = BuildCacheIfAbsent();
  for (const BaseStat& stat : other._cachedStats->added) {
    cache.added.push_back(stat);
    cache.order.emplace_back(stat.statType, &cache.added.back());
  }
}

// Moving a vector and a deque keeps their elements in place, so the lookup's pointers stay valid.
void StatInfo::MoveFrom(StatInfo& other) noexcept {
  stats = std::move(other.stats);
  _cachedStats = std::move(other._cachedStats);
  other.stats.clear();
  // A moved-from optional still holds a value, so without the reset the source would keep a lookup
  // that belongs to the list it gave away.
  other._cachedStats.reset();
}

StatInfo::Cache& StatInfo::BuildCacheIfAbsent() {
  if (_cachedStats) return *_cachedStats;
  // Built aside and stored only when complete, so a duplicate type leaves no half-filled lookup
  // behind.
  Cache cache;
  for (BaseStat& stat : stats) {
    for (const auto& [type, existing] : cache.order) {
      if (type == stat.statType) throw std::invalid_argument("StatInfo: two stats of one type");
    }
    cache.order.emplace_back(stat.statType, &stat);
  }
  _cachedStats = std::move(cache);
  return *_cachedStats;
}

BaseStat& StatInfo::operator[](CharacterStatType type) {
  Cache& cache = BuildCacheIfAbsent();
  for (const auto& [key, stat] : cache.order) {
    if (key == type) return *stat;
  }
  cache.added.emplace_back(type, 0.0f, 0.0f);
  cache.order.emplace_back(type, &cache.added.back());
  return cache.added.back();
}

void StatInfo::GenerateDefaultStats() {
  stats.clear();
  for (CharacterStatType type : AllStatTypes()) stats.emplace_back(type, 0.0f, 0.0f);
  _cachedStats.reset();
  BuildCacheIfAbsent();
}

void StatInfo::EnsureSubStatsInitialized() {
  for (CharacterStatType type : AllStatTypes()) {
    // The lookup is called for its side effect of adding a missing type; stats already present
    // keep their values.
    if (static_cast<int>(type) > 5) (*this)[type];
  }
  SyncStatsListFromCache();
}

void StatInfo::SyncStatsListFromCache() {
  const Cache& cache = BuildCacheIfAbsent();
  // The entries point into the present list and the deque, so they are copied out before either is
  // replaced.
  std::vector<BaseStat> list;
  list.reserve(cache.order.size());
  for (const auto& [type, stat] : cache.order) list.push_back(*stat);
  stats = std::move(list);
  _cachedStats.reset();
  BuildCacheIfAbsent();
}

// Not const, because it may first have to build this object's lookup. In the copy, stats that
// lived only in the lookup become part of the list.
StatInfo StatInfo::Clone() {
  const Cache& cache = BuildCacheIfAbsent();
  StatInfo copy;
  for (const auto& [type, stat] : cache.order) copy.stats.push_back(stat->Clone());
  copy.BuildCacheIfAbsent();
  return copy;
}

// With HealthMultiplier at 20 the factor is 1.2, so Hp of 1000 becomes 1200, full and present
// value alike. A second call would multiply again, to 1440.
void StatInfo::ApplyGlobalMultipliers() {
  const float health = (*this)[CharacterStatType::HealthMultiplier].currentValue;
  if (health <= 0) return;
  (*this)[CharacterStatType::Hp].MultiplicationStat(1 + health * PercentToRate);
}

}  // namespace Games
