/*
 * Checks the saved mining record and the config lookups that go with it. Create reads back what
 * was last stored, so a second Create within a test stands for the next run of the game. The
 * record tests need the storage of their fixture, while the cell and config tests build their
 * values in memory and use none.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/local_storage_utils.h"
#include "game/mining/mining_data_save.h"
#include "game/mining/mining_ticks.h"
#include "game/mining/so_mining_game_data.h"
#include "tests/core/core_test_fixture.h"

namespace Games {
namespace {

using RecordTest = Korvex::Core::tests::CoreTest;

TEST_F(RecordTest, ANewRecordHasNoShaftAndStoresTicksAsExactIntegers) {
  MiningDataSave save = MiningDataSave::Create();
  // A deepest row of 0 lies above the window start of 1, which is how a record without a shaft
  // looks.
  EXPECT_EQ(save.ViewportStartDepth, 1);
  EXPECT_EQ(save.MaxGeneratedDepth, 0);
  EXPECT_EQ(save.PlayerGridX, 0);
  EXPECT_EQ(save.PlayerDepth, 1);
  EXPECT_EQ(save.SelectedTool, MiningToolType::Pickaxe);
  EXPECT_EQ(save.PickaxeCurrentCharges, 0);
  EXPECT_EQ(save.DrillDaily.CurrentUses, 0);
  EXPECT_TRUE(save.DepthRows.empty());
  EXPECT_TRUE(save.CollectedResources.empty());

  // Past 2^53: a double would round these.
  const int64_t due = MiningTicks::FromUnixSeconds(1'767'182'400) + 1;
  // Ticks are near 6.4e17 here, where neighbouring doubles are 128 apart, so the added 1 and 7
  // would be lost on the way through one.
  const int64_t day = MiningTicks::DayOf(due) + 7;
  save.PickaxeNextRegenUtcTicks = due;
  save.LastDailyResetUtcTicks = day;
  save.GoldPickaxeDaily.LastResetDate = day;
  save.DepthRows.push_back({3, {MiningCellSave::CreateEmptyBlock(), MiningCellSave::CreateWalkable()}});
  save.PublicSave();
  // Looks at the raw text, so digits written in exponent form would fail even if they read back
  // equal.
  EXPECT_NE(Korvex::Core::LocalStorageUtils::GetString("pl_mining_data").find(std::to_string(due)),
            std::string::npos);
  const MiningDataSave loaded = MiningDataSave::Create();
  EXPECT_EQ(loaded.PickaxeNextRegenUtcTicks, due);
  EXPECT_EQ(loaded.LastDailyResetUtcTicks, day);
  EXPECT_EQ(loaded.GoldPickaxeDaily.LastResetDate, day);
  ASSERT_NE(loaded.GetCell(1, 3), nullptr);
  EXPECT_EQ(*loaded.GetCell(0, 3), MiningCellSave::CreateEmptyBlock());
  EXPECT_TRUE(loaded.GetCell(1, 3)->IsWalkableCell());
  // Row 3 holds columns 0 and 1 only. A column past either end, or a depth with no row, gives
  // null.
  EXPECT_EQ(loaded.GetCell(2, 3), nullptr);
  EXPECT_EQ(loaded.GetCell(-1, 3), nullptr);
  EXPECT_EQ(loaded.GetCell(0, 4), nullptr);
}

TEST_F(RecordTest, TickConversionsMatchTheCalendar) {
  EXPECT_EQ(MiningTicks::FromUnixSeconds(0), 621'355'968'000'000'000);
  // 2026-12-31 12:00:00 UTC lies in the day that starts at 00:00 of that date.
  const int64_t noon = MiningTicks::FromUnixSeconds(1'798'718'400);
  // Noon goes back to midnight: 1,798,718,400 less 43,200 seconds.
  EXPECT_EQ(MiningTicks::ToUnixSeconds(MiningTicks::DayOf(noon)), 1'798'675'200);
  // A second is 10,000,000 ticks, so one tick less stays within the same second; the conversion
  // cuts the fraction off and does not round.
  EXPECT_EQ(MiningTicks::ToUnixSeconds(noon + 9'999'999), 1'798'718'400);
}

TEST_F(RecordTest, CollectedResourcesAddAndSpendPerType) {
  MiningDataSave save = MiningDataSave::Create();
  EXPECT_EQ(save.GetCollectedAmount(MiningResourceType::Gold), 0);
  save.AddCollectedResource(MiningResourceType::Silver, 4);
  save.AddCollectedResource(MiningResourceType::Bronze, 2);
  // Adding zero or a negative amount changes nothing: silver is still 4 further down.
  save.AddCollectedResource(MiningResourceType::Silver, 0);
  save.AddCollectedResource(MiningResourceType::Silver, -3);
  ASSERT_EQ(save.CollectedResources.size(), 2u);
  EXPECT_EQ(save.CollectedResources[0].ResourceType, MiningResourceType::Silver);  // first collected first

  // Spending nothing succeeds even for a type never collected, and leaves no entry behind.
  EXPECT_TRUE(save.TrySpendCollectedResource(MiningResourceType::Gold, 0));
  EXPECT_EQ(save.CollectedResources.size(), 2u);
  // A spend that is too large is refused whole: 5 out of 4 takes none.
  EXPECT_FALSE(save.TrySpendCollectedResource(MiningResourceType::Silver, 5));
  EXPECT_FALSE(save.TrySpendCollectedResource(MiningResourceType::Gold, 1));
  EXPECT_EQ(save.GetCollectedAmount(MiningResourceType::Silver), 4);
  EXPECT_TRUE(save.TrySpendCollectedResource(MiningResourceType::Silver, 3));
  EXPECT_EQ(save.GetCollectedAmount(MiningResourceType::Silver), 1);
  EXPECT_EQ(MiningDataSave::Create().GetCollectedAmount(MiningResourceType::Silver), 1);  // spending saved
}

TEST(MiningCellTest, AMinedCellRemembersWhatItWas) {
  MiningCellSave cell = MiningCellSave::CreateResourceBlock(MiningResourceType::Gold);
  EXPECT_TRUE(cell.HasResource());
  // Turns the block into floor but leaves its resource type, which the effect lookup below relies
  // on.
  cell.SetWalkable();
  EXPECT_TRUE(cell.IsWalkable);
  EXPECT_FALSE(cell.HasResource());
  EXPECT_EQ(cell.ResourceType, MiningResourceType::Gold);

  SOMiningGameData config;
  config.vfxEmpty = "puff";
  config.EmptyBlockSprite = "stone";
  config.ResourceWeights = {{MiningResourceType::Bronze, {}, "bronze", "", "bronze_fx"},
                            {MiningResourceType::Gold, {}, "gold", "", "gold_fx"}};
  // The cell is already floor at this point, so the effect can only come from the type it
  // remembers.
  EXPECT_EQ(config.GetCellBlockVfx(&cell), "gold_fx");
  EXPECT_EQ(config.GetCellBlockSprite(&cell), "");  // floor shows no block
  const MiningCellSave empty = MiningCellSave::CreateEmptyBlock();
  EXPECT_EQ(config.GetCellBlockSprite(&empty), "stone");
  EXPECT_EQ(config.GetCellBlockVfx(&empty), "puff");
  const MiningCellSave silver = MiningCellSave::CreateResourceBlock(MiningResourceType::Silver);
  EXPECT_EQ(config.GetCellBlockSprite(&silver), "bronze");  // no entry of its own: the first entry
  EXPECT_EQ(config.GetCellBlockVfx(nullptr), "");
}

TEST(MiningConfigTest, DefaultsFillAnEmptyTable) {
  SOMiningGameData config;
  // A lookup comes before each size check because the defaults are there only once something has
  // asked for them.
  EXPECT_EQ(config.GetResourceColor(MiningResourceType::Gold), engine::Color(0.65f, 0.45f, 0.35f, 1));
  ASSERT_EQ(config.ResourceWeights.size(), 3u);
  const MiningSpawnLevelConfig& first = config.GetSpawnLevelForDepth(1);
  ASSERT_EQ(config.SpawnLevels.size(), 5u);
  int sum = 0;
  for (const MiningSpawnEntry& entry : first.Entries) sum += entry.SpawnWeight;
  // The weights of the first default band add up to 100, so each one reads as a percentage.
  EXPECT_EQ(sum, 100);
  EXPECT_EQ(first.Entries[0].CellState, MiningCellState::Walkable);
  // -1 means the band has no lower end, so depth 5000 still falls into it.
  EXPECT_EQ(config.SpawnLevels[4].MaxDepth, -1);
}

// Leaves the entries empty, since choosing a band looks at depths alone.
MiningSpawnLevelConfig Band(int minDepth, int maxDepth) { return {minDepth, maxDepth, {}}; }

TEST(MiningConfigTest, BandOfADepth) {
  struct Case {
    std::vector<MiningSpawnLevelConfig> bands;  // empty: the defaults
    int depth;
    int index;
  };
  // The expected index is the position in the list as given, which need not be in depth order.
  // When several bands hold the depth, the one that starts deepest wins: at depth 30 the starts
  // are 0, 10 and 10, so the first is out and the tie goes to index 2.
  const std::vector<Case> cases{
      {{}, 99, 0},
      {{}, 100, 1},
      {{}, 1000, 4},
      {{}, 5000, 4},
      {{Band(0, 100), Band(200, 300)}, 150, 1},  // in a gap: the deepest band
      {{Band(0, 100), Band(200, 300)}, 350, 1},
      {{Band(5, 10), Band(20, -1)}, 1, 0},  // above every band: the shallowest
      {{Band(20, -1), Band(5, 10)}, 1, 1},
      {{Band(0, -1), Band(10, 50), Band(10, 60)}, 30, 2},  // equal starts: the later one
  };
  for (const Case& c : cases) {
    SOMiningGameData config;
    config.SpawnLevels = c.bands;
    EXPECT_EQ(config.GetSpawnLevelIndexForDepth(c.depth), c.index) << "depth " << c.depth;
  }
}

TEST(MiningConfigTest, ProgressThroughTheBandAndSpawnColumn) {
  SOMiningGameData config;
  int boundary = 0;
  // The band runs from 100 to 200, so depth 150 is 50 / 100 of the way.
  EXPECT_FLOAT_EQ(config.GetProgressToNextSpawnLevel(150, boundary), 0.5f);
  EXPECT_EQ(boundary, 200);
  // The last band has no end to measure against, so progress is full and the boundary is the depth
  // itself.
  EXPECT_FLOAT_EQ(config.GetProgressToNextSpawnLevel(1200, boundary), 1);
  EXPECT_EQ(boundary, 1200);
  // A band of zero length must give full progress, not a division by zero.
  config.SpawnLevels = {Band(0, 0)};
  EXPECT_FLOAT_EQ(config.GetProgressToNextSpawnLevel(3, boundary), 1);
  // Half the width, rounded down: 9 gives 4. Zero and negative widths give column 0, where plain
  // halving would turn -4 into -2.
  for (auto [width, column] : std::vector<std::pair<int, int>>{{10, 5}, {9, 4}, {1, 0}, {0, 0}, {-4, 0}}) {
    config.GridWidth = width;
    EXPECT_EQ(config.SpawnGridX(), column) << "width " << width;
  }
}

}  // namespace
}  // namespace Games
