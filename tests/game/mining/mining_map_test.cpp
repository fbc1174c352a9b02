/*
 * Checks how the window of mine rows is created, rolled and moved down the shaft.
 * EnsureInitialized has to fill the save before a test can slide it; sliding then drops rows at
 * the top and adds rows at the bottom. The deepest row of the window is a preview that cannot be
 * mined yet, which is why so many checks sit on depths 9 and 10. Seeds and spawn weights are
 * tested without a save.
 */
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "game/mining/mining_map_service.h"
#include "game/mining/mining_ticks.h"
#include "platform/base/clock.h"
#include "tests/core/core_test_fixture.h"

namespace Games {
namespace {

// Pins the engine clock to one moment for each test. The clock is set through static calls, so the
// setting is not tied to this object and TearDown has to put the system clock back.
class MapTest : public Korvex::Core::tests::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    engine::Clock::UseFixed(1'767'182'400.25);
    save = MiningDataSave::Create();
  }
  void TearDown() override {
    engine::Clock::UseSystem();
    CoreTest::TearDown();
  }

  // Keeps the stored order, so comparing with Range catches gaps, repeats and misplaced rows at
  // once.
  std::vector<int> StoredDepths() const {
    std::vector<int> depths;
    for (const MiningDepthRowSave& row : save.DepthRows) depths.push_back(row.Depth);
    return depths;
  }
  // Both ends are included: Range(1, 10) is ten depths.
  static std::vector<int> Range(int from, int to) {
    std::vector<int> out;
    for (int d = from; d <= to; ++d) out.push_back(d);
    return out;
  }

  // Holds the built-in defaults, not the shipped table. The tests count on its ten columns and ten
  // visible rows.
  SOMiningGameData config;
  MiningDataSave save;
};

TEST_F(MapTest, TheFirstVisitCreatesTheWindowAndKeepsTheDaysTools) {
  save.LastDailyResetUtcTicks = 12345;
  save.DrillDaily.CurrentUses = 7;
  save.SelectedTool = MiningToolType::Drill;
  save.AddCollectedResource(MiningResourceType::Gold, 2);
  // A stray row without cells: the first visit must discard it and build the shaft from depth 1.
  save.DepthRows.push_back({40, {}});
  MiningMapService::EnsureInitialized(&save, &config);

  EXPECT_EQ(StoredDepths(), Range(1, 10));
  EXPECT_EQ(save.MaxGeneratedDepth, 10);
  EXPECT_EQ(MiningMapService::GetViewportEndDepth(&save, &config), 10);
  // With rows 1 to 10 stored, 10 is the preview and 1 to 9 are playable. The preview still counts
  // as inside the viewport.
  EXPECT_TRUE(MiningMapService::IsPreviewDepth(10, &save, &config));
  EXPECT_TRUE(MiningMapService::IsPlayableMineDepth(9, &save, &config));
  EXPECT_FALSE(MiningMapService::IsPlayableMineDepth(10, &save, &config));
  EXPECT_FALSE(MiningMapService::IsPlayableMineDepth(0, &save, &config));
  EXPECT_TRUE(MiningMapService::IsInsideActiveViewport(10, &save, &config));
  for (const MiningDepthRowSave& row : save.DepthRows) EXPECT_EQ(row.Cells.size(), 10u);
  // The digger starts in the middle column, 10 / 2 = 5, and that cell has to be floor for the
  // digger to stand on.
  EXPECT_EQ(save.PlayerGridX, 5);
  EXPECT_EQ(save.PlayerDepth, 1);
  EXPECT_TRUE(save.GetCell(5, 1)->IsWalkableCell());
  EXPECT_EQ(save.PickaxeCurrentCharges, 30);
  EXPECT_EQ(save.PickaxeMaxCharges, 30);
  // What the player had that day stays.
  EXPECT_EQ(save.LastDailyResetUtcTicks, 12345);
  EXPECT_EQ(save.DrillDaily.CurrentUses, 7);
  EXPECT_EQ(save.SelectedTool, MiningToolType::Drill);
  EXPECT_EQ(save.GetCollectedAmount(MiningResourceType::Gold), 2);
  EXPECT_EQ(MiningDataSave::Create().MaxGeneratedDepth, 10);  // stored

  const std::vector<MiningDepthRowSave> first = save.DepthRows;
  MiningMapService::EnsureInitialized(&save, &config);  // only once
  EXPECT_EQ(save.DepthRows.size(), first.size());
  // With a null save or config the call only has to return; there is nothing to compare
  // afterwards.
  MiningMapService::EnsureInitialized(nullptr, &config);
  MiningMapService::EnsureInitialized(&save, nullptr);
}

TEST_F(MapTest, RowsFollowTheirSeedAndSeedsWrap) {
  // One generator runs through all 20 rows, so the comparison covers 200 cells in sequence and not
  // just the first roll.
  const auto roll = [&](uint32_t seed) {
    MiningRandom random(seed);
    std::vector<MiningCellSave> cells;
    for (int depth = 1; depth <= 20; ++depth)
      for (const MiningCellSave& cell : MiningMapService::CreateDepthRow(depth, config, random).Cells)
        cells.push_back(cell);
    return cells;
  };
  EXPECT_EQ(roll(42), roll(42));
  EXPECT_NE(roll(42), roll(43));

  // The low 32 bits of the ticks, read unsigned, plus the depth, wrapping past 2^32.
  const int64_t ticks = (int64_t{0x1234} << 32) | 0xFFFFFFFE;
  // The high word 0x1234 is dropped. 0xFFFFFFFE plus 3 is 2^32 + 1, which wraps to 1, and a low
  // word of 0 plus -1 wraps to 0xFFFFFFFF.
  EXPECT_EQ(MiningMapService::SeedFromTicks(ticks), 0xFFFFFFFEu);
  EXPECT_EQ(MiningMapService::SeedFromTicks(ticks, 3), 1u);
  EXPECT_EQ(MiningMapService::SeedFromTicks(int64_t{5} << 32, -1), 0xFFFFFFFFu);
}

TEST_F(MapTest, WeightsDecideTheCell) {
  using enum MiningCellState;
  using enum MiningBlockType;
  // The fixed seed gives the same counts on every run, so the tolerances below cannot fail by
  // chance from one run to the next.
  const auto share = [&](const MiningSpawnLevelConfig& level) {
    MiningRandom random(7);
    std::map<int, int> counts;  // -1 floor, -2 empty block, else the resource
    for (int i = 0; i < 20000; ++i) {
      const MiningCellSave cell = MiningSpawnGenerator::RollCellFromLevel(&level, random);
      ++counts[cell.IsWalkableCell() ? -1 : cell.HasResource() ? static_cast<int>(cell.ResourceType) : -2];
    }
    return counts;
  };
  // Names a resource although it is floor. The walkable state must win, as the last check of this
  // test confirms.
  const MiningSpawnEntry floor{Walkable, Resource, MiningResourceType::Bronze, 1};
  const MiningSpawnEntry gold{Block, Resource, MiningResourceType::Gold, 1};
  const MiningSpawnEntry empty{Block, Empty, MiningResourceType::Gold, 1};

  std::map<int, int> even = share({0, -1, {floor, gold}});
  // Equal weights should split 20000 draws in half. The standard deviation is about 71, so 400
  // leaves ample room.
  EXPECT_NEAR(even[-1], 10000, 400);
  EXPECT_NEAR(even[2], 10000, 400);

  MiningSpawnEntry none = floor, negative = floor;
  none.SpawnWeight = 0;
  negative.SpawnWeight = -5;
  // Only the empty block can come up. Were -5 added in, the total would be -4 and no draw would
  // make sense.
  EXPECT_EQ(share({0, -1, {none, empty, negative}}), (std::map<int, int>{{-2, 20000}}));

  MiningSpawnEntry heavy = gold;
  heavy.SpawnWeight = 3;
  std::map<int, int> weighted = share({0, -1, {empty, heavy}});
  // Weights 1 and 3 give the gold block three quarters of the draws, 15000 of 20000.
  EXPECT_NEAR(weighted[2], 15000, 400);

  // No weight at all, or no entries: bronze blocks.
  const std::map<int, int> bronze{{0, 20000}};
  EXPECT_EQ(share({0, -1, {none, negative}}), bronze);
  EXPECT_EQ(share({0, -1, {}}), bronze);
  MiningRandom random(1);
  EXPECT_EQ(MiningSpawnGenerator::RollCellFromLevel(nullptr, random),
            MiningCellSave::CreateResourceBlock(MiningResourceType::Bronze));
  EXPECT_EQ(MiningSpawnGenerator::CreateCellFromEntry(floor), MiningCellSave::CreateWalkable());
}

TEST_F(MapTest, MiningTheLastPlayableRowSlidesTheWindow) {
  MiningMapService::EnsureInitialized(&save, &config);
  save.PlayerGridX = 3;
  // Row 9 is the last playable one, so mining row 8 leaves the window where it is.
  EXPECT_FALSE(MiningMapService::TryAdvanceSlidingGrid(&save, &config, 8));
  EXPECT_EQ(StoredDepths(), Range(1, 10));

  EXPECT_TRUE(MiningMapService::TryAdvanceSlidingGrid(&save, &config, 9));
  EXPECT_EQ(StoredDepths(), Range(2, 11));
  EXPECT_EQ(save.ViewportStartDepth, 2);
  EXPECT_EQ(MiningMapService::GetViewportEndDepth(&save, &config), 11);
  // The digger stood at depth 1, a row that has just been dropped.
  EXPECT_EQ(save.PlayerDepth, 2);  // kept inside, same column
  EXPECT_EQ(save.PlayerGridX, 3);
  EXPECT_EQ(save.GetDepthRow(11)->Cells.size(), 10u);

  // A window that holds more rows than its size (the table was changed) is fitted first.
  config.VisibleDepthWindow = 4;
  // Rows 2 to 11 are cut to the deepest four. That alone counts as an advance: no row is
  // generated, and the bottom stays at 11.
  EXPECT_TRUE(MiningMapService::TryAdvanceSlidingGrid(&save, &config, 4));
  EXPECT_EQ(StoredDepths(), Range(8, 11));
  EXPECT_EQ(save.MaxGeneratedDepth, 11);
}

TEST_F(MapTest, MakingARowPlayable) {
  MiningMapService::EnsureInitialized(&save, &config);
  // Starts out true to prove that the call itself writes false when nothing moves.
  bool changed = true;
  EXPECT_TRUE(MiningMapService::EnsureDepthIsMineable(&save, &config, 5, changed));
  EXPECT_FALSE(changed);
  // Row 10 becomes playable once the window slides by one and row 11 takes over as the preview.
  EXPECT_TRUE(MiningMapService::EnsureDepthIsMineable(&save, &config, 10, changed));  // the preview row
  EXPECT_TRUE(changed);
  EXPECT_EQ(StoredDepths(), Range(2, 11));
  EXPECT_FALSE(MiningMapService::EnsureDepthIsMineable(nullptr, &config, 5, changed));
  EXPECT_FALSE(changed);
}

TEST_F(MapTest, AWindowBelowOneRowIsOnlyThePreviewRow) {
  config.VisibleDepthWindow = 0;
  MiningMapService::EnsureInitialized(&save, &config);
  EXPECT_EQ(StoredDepths(), Range(1, 1));
  EXPECT_FALSE(MiningMapService::IsPlayableMineDepth(1, &save, &config));
  bool changed = false;
  // The only row is always the preview, so sliding can never make one playable. The call has to
  // give up instead of looping forever; by then the window has moved 32 rows, from 1 to 33, and
  // changed reports that even though the result is false.
  EXPECT_FALSE(MiningMapService::EnsureDepthIsMineable(&save, &config, 1, changed));
  EXPECT_TRUE(changed);
  EXPECT_EQ(save.ViewportStartDepth, 33);
  EXPECT_EQ(StoredDepths(), Range(33, 33));
}

}  // namespace
}  // namespace Games
