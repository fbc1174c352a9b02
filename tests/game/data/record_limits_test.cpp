// Levels, counts and times read from a save may sit at the limits of their types. The costs and sums made
// from them stop at those limits, with no overflow, which the sanitizer build would end the game on.
#include <cstdint>
#include <limits>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/local_storage_utils.h"
#include "game/data/dungeon/dungeon_data_save.h"
#include "game/data/forge/experience_level_rarity_data_save.h"
#include "game/data/forge/so_rarity_config_data.h"
#include "game/data/mastery/so_mastery_game_data.h"
#include "game/data/pets/pet_data_save.h"
#include "game/data/pets/pet_level_stat_formula.h"
#include "game/data/pets/so_pet_game_data.h"
#include "game/data/player/player_progress_data.h"
#include "game/data/time/expire_timer.h"
#include "game/data/time/game_time.h"
#include "game/data/wings/so_wing_game_data.h"
#include "game/mining/mining_data_save.h"
#include "tests/game/data/table_fixture.h"

namespace Games {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();

TEST(RecordLimitsTest, CostsAndRequirementsStopAtTheLimits) {
  struct Case {
    const char* what;
    int64_t got;
    int64_t want;
  };
  const SOPetGameData pets;          // 10 shards a level
  const SOMasteryEntry mastery;      // 100, then 50 a level
  const PetLevelStatFormula health;  // 100 at level 1
  const std::vector<WingResourceCost> bronze{{MiningResourceType::Bronze, 5}};
  const Case cases[] = {
      {"pet shards at level 1", pets.GetRequiredShard(1), 20},
      {"pet shards at the top level", pets.GetRequiredShard(kMax), kMax},
      {"pet health at the lowest level", static_cast<int64_t>(health.Evaluate(kMin)), 100},
      {"wing cost factor at the top level", SOWingGameData::GetRequiredLevelUpCostMultiplier(kMax), kMax},
      {"wing cost factor at the lowest level", SOWingGameData::GetRequiredLevelUpCostMultiplier(kMin), 1},
      {"wing cost scaled past int", SOWingGameData::ScaleCosts(&bronze, kMax).front().Amount, kMax},
      {"mastery upgrade at level 1", mastery.GetUpgradeCost(1), 150},
      {"mastery upgrade at the top level", mastery.GetUpgradeCost(kMax), kMax},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

class RecordLimitsStoredTest : public tests::TableTest {};

TEST_F(RecordLimitsStoredTest, StoredCountsAndTimesAtTheirLimitsStayThere) {
  TimeCustom::GameTime::SetNow(1'800'000'000);
  TimeCustom::ExpireTimer timer;
  timer.EndTime = kMax64 - 5;
  timer.AddTime(300);
  EXPECT_EQ(timer.EndTime, kMax64);

  DungeonDataSave dungeon = DungeonDataSave::Create(2, 2, 3, 3);
  dungeon.currentKeyDragonCount = kMax;
  dungeon.currentWaveZombieCount = kMax;
  dungeon.currentLevelZombieCount = kMax;
  dungeon.ModifyKeyCount(BattleType::DungeonDragon, 5);
  dungeon.CompleteWave(BattleType::DungeonZombie, 10);
  EXPECT_EQ(dungeon.currentKeyDragonCount, kMax);
  EXPECT_EQ(dungeon.currentWaveZombieCount, 0);
  EXPECT_EQ(dungeon.currentLevelZombieCount, kMax);

  // However far below its requirement the stored experience lies, the cards are added to it.
  PetDataSave record;
  record.SummonExp = kMin64;
  record.ApplySummonCardExp(15, 2, [](int) { return int64_t{10}; });
  EXPECT_EQ(record.LevelRarity, 0);
  EXPECT_EQ(record.SummonExp, kMin64 + 15);
}

class RecordLimitsShippedTest : public tests::ShippedContentTest {};

// The views add 1 to these levels and look rows up by them; a level outside the range a sound save can
// hold is read at the nearest end of it, where every look-up stops anyway. Levels a sound save holds are
// read as stored: the forge level goes on past its table's last row once that level is completed, and
// the summon level stops at its table's last row.
TEST_F(RecordLimitsShippedTest, StoredLevelsOutsideTheirRangeAreReadAtTheNearestEnd) {
  using Korvex::Core::LocalStorageUtils;
  const int lastForge = SORarityConfigData::Instance()->MaxLevelRarityIndex();
  const int lastSummon = SOPetGameData::Instance()->MaxPetRarityLevelIndex();
  ASSERT_GT(lastSummon, 1);
  struct Case {
    int stored;
    int forge;
    int summon;
    int stage;  // campaign and dungeon levels and waves: endless, so only the bottom is moved
  };
  const Case cases[] = {
      {kMax, kMax, lastSummon, kMax},
      {kMin, 0, 0, 0},
      {-1, 0, 0, 0},
      {1, 1, 1, 1},
      {lastSummon, lastSummon, lastSummon, lastSummon},
      {lastForge + 1, lastForge + 1, lastSummon, lastForge + 1},
  };
  for (const Case& c : cases) {
    LocalStorageUtils::SetString(
        "pl_level_rarity_data",
        fmt::format(
            R"({{"$type":"Games.ExperienceLevelRarityDataSave","dataVersion":1,"LevelRarity":{},"LootExp":0}})",
            c.stored));
    LocalStorageUtils::SetString(
        "pl_pet_data",
        fmt::format(
            R"({{"$type":"Games.PetDataSave","dataVersion":1,"petInfoDataSaves":[],"LevelRarity":{}}})",
            c.stored));
    LocalStorageUtils::SetString(
        "pl_progress_data",
        fmt::format(
            R"({{"$type":"Games.Scripts.Model.PlayerProgressData","dataVersion":1,"CurrentLevel":{0},"CurrentWave":{0}}})",
            c.stored));
    LocalStorageUtils::SetString(
        "pl_dungeon_data",
        fmt::format(
            R"({{"currentLevelDragonCount":{0},"currentLevelZombieCount":{0},"currentWaveDragonCount":{0},)"
            R"("currentWaveZombieCount":{0}}})",
            c.stored));
    EXPECT_EQ(ExperienceLevelRarityDataSave::Create().LevelRarity, c.forge) << c.stored;
    EXPECT_EQ(Korvex::Core::BaseDataSave<PetDataSave>::Create().LevelRarity, c.summon) << c.stored;
    const auto progress = Scripts::Model::PlayerProgressData::Create();
    EXPECT_EQ(progress.CurrentLevel, c.stage) << c.stored;
    EXPECT_EQ(progress.CurrentWave, c.stage) << c.stored;
    const DungeonDataSave dungeon = DungeonDataSave::Create(2, 2, 3, 3);
    for (BattleType type : {BattleType::DungeonDragon, BattleType::DungeonZombie}) {
      EXPECT_EQ(dungeon.GetLevel(type), c.stage) << c.stored;
      EXPECT_EQ(dungeon.GetWave(type), c.stage) << c.stored;
    }
  }
}

// The shaft's loops run over its window of rows: a window no dug shaft can have is dropped and the shaft
// made anew, while what was collected stays. A sound window is kept.
TEST_F(RecordLimitsStoredTest, AShaftWindowOutsideAnyDugShaftIsDropped) {
  struct Case {
    int start;
    int deepest;
    bool kept;
  };
  const Case cases[] = {
      {1, 4, true},  {20, 27, true}, {kMax, kMax, false}, {kMin, 4, false},
      {0, 4, false}, {5, 4, false},  {1, kMax, false},    {-1, -1, false},
  };
  for (const Case& c : cases) {
    Korvex::Core::LocalStorageUtils::SetString(
        "pl_mining_data",
        fmt::format(
            R"({{"$type":"Games.MiningDataSave","dataVersion":1,"ViewportStartDepth":{},)"
            R"("MaxGeneratedDepth":{},"PlayerGridX":3,"PlayerDepth":2,"DepthRows":[{{"Depth":2,"Cells":[]}}],)"
            R"("CollectedResources":[{{"ResourceType":"Gold","Amount":9}}]}})",
            c.start, c.deepest));
    const auto record = Korvex::Core::BaseDataSave<MiningDataSave>::Create();
    const std::string what = fmt::format("rows {} to {}", c.start, c.deepest);
    EXPECT_EQ(record.MaxGeneratedDepth, c.kept ? c.deepest : 0) << what;
    EXPECT_EQ(record.ViewportStartDepth, c.kept ? c.start : 1) << what;
    EXPECT_EQ(record.DepthRows.size(), c.kept ? 1u : 0u) << what;
    EXPECT_EQ(record.GetCollectedAmount(MiningResourceType::Gold), 9) << what;
  }
}

TEST_F(RecordLimitsStoredTest, CampaignStepsAtTheTopLevelStayThere) {
  Scripts::Model::PlayerProgressData progress;
  progress.CurrentLevel = kMax;
  progress.CurrentWave = kMax;
  progress.WaveUp(kMax);
  EXPECT_EQ(progress.CurrentWave, kMax);
  progress.LevelUp(kMax);
  EXPECT_EQ(progress.CurrentLevel, kMax);
  EXPECT_EQ(progress.CurrentWave, 0);
}

}  // namespace
}  // namespace Games
