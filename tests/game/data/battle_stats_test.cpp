/*
 * Checks the stat containers that units are built from, and how stat sets and waves are read from
 * JSON. A BaseStat holds an initial and a current value. StatInfo keeps a list of them plus a
 * lookup by type, and the two can differ until they are synced; BaseStats is the stricter set a
 * unit uses in a fight. The tests write through one view and read through the other, to pin down
 * which changes are shared and which stay apart.
 */
#include <vector>

#include <gtest/gtest.h>

#include "game/battle/stats/base_stats.h"
#include "game/battle/stats/stat_info.h"
#include "game/battle/wave_data.h"
#include "platform/json/json_fields.h"

namespace Games {
namespace {

using T = CharacterStatType;

// The six main stats without any sub stat. The order matters: tests reach health as element 0 and
// expect added stats to follow from element 6.
std::vector<BaseStat> MainStats() {
  return {{T::Hp, 100, 100},      {T::Atk, 10, 10},       {T::MeleeRange, 1, 1},
          {T::RangedRange, 4, 4}, {T::AttackSpeed, 1, 1}, {T::MoveSpeed, 2, 2}};
}

// The constructor takes the initial value before the current one. From 100 and 50, doubling gives
// 200 and 100, adding 10 gives 210 and 110, and halving gives 105 and 55. Init then refills the
// current value to 105.
TEST(BattleStats, BaseStatArithmeticChangesBothValues) {
  BaseStat stat(T::Atk, 100, 50);
  stat.MultiplicationStat(2);
  EXPECT_FLOAT_EQ(stat.initValue, 200);
  EXPECT_FLOAT_EQ(stat.currentValue, 100);
  // The share is current over initial, 100 / 200, and scaling both by the same factor leaves it
  // unchanged.
  EXPECT_FLOAT_EQ(stat.GetPercent(), 0.5f);
  stat.AdditionStat(10);
  stat.DivisionStat(2);
  EXPECT_FLOAT_EQ(stat.initValue, 105);
  EXPECT_FLOAT_EQ(stat.currentValue, 55);
  stat.Init();
  EXPECT_FLOAT_EQ(stat.currentValue, 105);
}

TEST(BattleStats, MissingTypeIsAddedToTheLookupOnlyUntilSynced) {
  StatInfo info;
  info.stats = {{T::Hp, 100, 100}};
  // Asking for a missing type creates a zero stat in the lookup. Asking again must give the same
  // object, or the 5 added below would be lost.
  BaseStat& crit = info[T::CritChance];
  EXPECT_EQ(crit.statType, T::CritChance);
  EXPECT_FLOAT_EQ(crit.initValue, 0);
  crit.AdditionStat(5);
  EXPECT_EQ(&info[T::CritChance], &crit);
  EXPECT_EQ(info.Stats().size(), 1u);
  // CloneBaseStat copies the list alone and so misses the new stat, while Clone below carries it
  // over into the clone's list.
  EXPECT_EQ(info.CloneBaseStat().size(), 1u);
  StatInfo clone = info.Clone();
  ASSERT_EQ(clone.Stats().size(), 2u);
  EXPECT_FLOAT_EQ(clone.GetStatValue(T::CritChance), 5);
  // The clone owns its stats: its crit chance becomes 6 while the source keeps 5.
  clone[T::CritChance].AdditionStat(1);
  EXPECT_FLOAT_EQ(info.GetStatValue(T::CritChance), 5);

  // Syncing appends the stats known only to the lookup, after those already listed.
  info.SyncStatsListFromCache();
  ASSERT_EQ(info.Stats().size(), 2u);
  EXPECT_EQ(info.Stats()[1].statType, T::CritChance);
  // Writes through the lookup reach the list.
  info[T::Hp].currentValue = 40;
  EXPECT_FLOAT_EQ(info.Stats()[0].currentValue, 40);
}

TEST(BattleStats, CopiesKeepTheirOwnLookup) {
  StatInfo info;
  info.stats = {{T::Hp, 100, 100}};
  // Attack exists only in the lookup here, so the copy has to take over both the list and the
  // unsynced entries. If it kept pointing at the source's stats, the additions below would show up
  // in info.
  info[T::Atk].AdditionStat(3);
  StatInfo copy = info;
  copy[T::Hp].AdditionStat(1);
  copy[T::Atk].AdditionStat(1);
  EXPECT_FLOAT_EQ(info.GetStatValue(T::Hp), 100);
  EXPECT_FLOAT_EQ(info.GetStatValue(T::Atk), 3);
  EXPECT_FLOAT_EQ(copy.GetStatValue(T::Atk), 4);
}

TEST(BattleStats, EnsureSubStatsAppendsTheTenSubStatsInOrder) {
  StatInfo info;
  info.stats = MainStats();
  info.EnsureSubStatsInitialized();
  const std::vector<T> expected = {T::Hp,
                                   T::Atk,
                                   T::MeleeRange,
                                   T::RangedRange,
                                   T::AttackSpeed,
                                   T::MoveSpeed,
                                   T::CritChance,
                                   T::CritDamage,
                                   T::BlockChance,
                                   T::HealthRegen,
                                   T::LifeSteal,
                                   T::DoubleHitChance,
                                   T::MeleeDamage,
                                   T::DamageMultiplier,
                                   T::HealthMultiplier,
                                   T::AttackSpeedReduction};
  ASSERT_EQ(info.Stats().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(info.Stats()[i].statType, expected[i]) << i;
  // Stats already present keep their values; only the missing ones are added, at zero.
  EXPECT_FLOAT_EQ(info.Stats()[0].initValue, 100);
  EXPECT_FLOAT_EQ(info.Stats()[15].initValue, 0);

  StatInfo defaults;
  defaults.GenerateDefaultStats();
  // Six main and ten sub stats, in the same order as above, so crit chance is again element 6.
  ASSERT_EQ(defaults.Stats().size(), 16u);
  EXPECT_EQ(defaults.Stats()[6].statType, T::CritChance);
}

// The multiplier is a percentage on top of the base: 1000 health with 25 becomes 1000 * 1.25 =
// 1250, in both values. Zero, a negative number or no such stat leaves health at 1000.
TEST(BattleStats, HealthMultiplierRaisesHealthOnlyWhenPositive) {
  struct Case {
    float multiplier;
    bool present;
    float expected;
  };
  for (const Case& c :
       {Case{25, true, 1250}, Case{0, true, 1000}, Case{-10, true, 1000}, Case{0, false, 1000}}) {
    StatInfo info;
    info.stats = {{T::Hp, 1000, 1000}};
    if (c.present) info.stats.emplace_back(T::HealthMultiplier, c.multiplier, c.multiplier);
    info.ApplyGlobalMultipliers();
    EXPECT_FLOAT_EQ(info[T::Hp].initValue, c.expected) << c.multiplier;
    EXPECT_FLOAT_EQ(info[T::Hp].currentValue, c.expected) << c.multiplier;
  }
}

TEST(BattleStats, DuplicateTypesCannotBeLookedUp) {
  StatInfo info;
  info.stats = {{T::Hp, 1, 1}, {T::Hp, 2, 2}};
  // The type asked for is not the doubled one: building the lookup is what fails, so no type can
  // be read. A unit's Init refuses the same list straight away.
  EXPECT_THROW(info[T::Atk], std::invalid_argument);
  BaseStats unit;
  EXPECT_THROW(unit.Init({{T::Hp, 1, 1}, {T::Hp, 2, 2}}), std::invalid_argument);
}

TEST(BattleStats, UnitStatsResetHealAndCap) {
  BaseStats unit;
  std::vector<BaseStat> stats = MainStats();
  // Init starts a unit at full values, so the 40 passed in is replaced by the initial 100.
  stats[0].currentValue = 40;
  unit.Init(stats);
  EXPECT_FLOAT_EQ(unit[T::Hp].currentValue, 100);

  unit[T::Hp].currentValue = 80;
  // 80 + 30 is cut to the initial value of 100.
  unit.AddCurrentValue(T::Hp, 30);
  EXPECT_FLOAT_EQ(unit[T::Hp].currentValue, 100);
  unit[T::Hp].currentValue = 80;
  // There is no lower bound: 80 - 500 stays at -420, so callers must expect health below zero. The
  // initial value is not touched.
  unit.AddCurrentValue(T::Hp, -500);
  EXPECT_FLOAT_EQ(unit[T::Hp].currentValue, -420);
  EXPECT_FLOAT_EQ(unit[T::Hp].initValue, 100);

  // A missing type reads as zero, and TryGetStat reports it by returning false. Unlike StatInfo,
  // the index operator throws here and adds nothing.
  EXPECT_FLOAT_EQ(unit.GetStatValue(T::LifeSteal), 0);
  BaseStat* stat = nullptr;
  EXPECT_FALSE(unit.TryGetStat(T::LifeSteal, stat));
  EXPECT_EQ(stat, nullptr);
  EXPECT_THROW(unit[T::LifeSteal], std::out_of_range);
  // The arguments are initial, then current, and GetStatValue returns the current one, 6. Life
  // steal is added and attack overwritten, so six stats become seven.
  unit.SetOrUpdateStat(T::LifeSteal, 7, 6);
  unit.SetOrUpdateStat(T::Atk, 20, 19);
  EXPECT_FLOAT_EQ(unit.GetStatValue(T::LifeSteal), 6);
  EXPECT_FLOAT_EQ(unit[T::Atk].initValue, 20);
  EXPECT_EQ(unit.CharacterStats().size(), 7u);
}

TEST(BattleStats, StatSetsAndWavesReadFromJson) {
  const auto info = engine::JsonFields::Read<StatInfo>(
      R"({"stats":[{"statType":"Atk","initValue":12.5,"currentValue":12.5}]})");
  ASSERT_EQ(info.Stats().size(), 1u);
  EXPECT_EQ(info.Stats()[0].statType, T::Atk);
  // Enum values are read by name. The second spawn gives only its amount, which is enough for it
  // to count: 3 + 4 = 7.
  const auto wave = engine::JsonFields::Read<WaveData>(
      R"({"waveIndex":2,"enemySpawns":[{"enemyNameType":"range","spawnTime":1.5,"amount":3},{"amount":4}]})");
  EXPECT_EQ(wave.waveIndex, 2);
  ASSERT_EQ(wave.enemySpawns.size(), 2u);
  EXPECT_EQ(wave.enemySpawns[0].enemyNameType, WaveData::EnemyNameType::range);
  EXPECT_EQ(wave.TotalAmountEnemy(), 7);
}

}  // namespace
}  // namespace Games
