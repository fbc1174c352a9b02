#include <random>

#include <gtest/gtest.h>

#include "tests/game/mining/mining_fixture.h"

namespace Games::tests {
namespace {

constexpr MiningToolType Drill = MiningToolType::Drill;
constexpr MiningToolType Gold = MiningToolType::GoldPickaxe;

class MiningActionTest : public MiningTest {
 protected:
  void SetUp() override {
    MiningTest::SetUp();
    mine->BeginSession();
    events.clear();
  }
};

TEST_F(MiningActionTest, TapsThatStartNothing) {
  DrawSolid('b', {5, 1});
  EXPECT_FALSE(Tap(5, 10));  // the preview row
  EXPECT_FALSE(Tap(5, 1));   // floor
  EXPECT_FALSE(Tap(5, 11));  // below the window
  EXPECT_FALSE(Tap(0, 9));   // out of reach: the toast, no charge
  mine->MiningDataSave().PickaxeCurrentCharges = 0;
  EXPECT_FALSE(Tap(5, 2));  // no charge left
  EXPECT_TRUE(events.empty());
  mine->MiningDataSave().PickaxeCurrentCharges = 30;

  ASSERT_TRUE(mine->TrySelectCell(5, 2));  // the view has not finished
  EXPECT_TRUE(mine->IsBusy());
  EXPECT_FALSE(mine->TrySelectCell(4, 1));
  EXPECT_EQ(mine->GetPickaxeCharges(), 29);
  mine->NotifyMoveFailed();  // the charge stays spent
  EXPECT_FALSE(mine->IsBusy());
  EXPECT_EQ(mine->GetPickaxeCharges(), 29);
  EXPECT_EQ(Row(2), "bbbbbbbbbb");

  mine->EndSession();
  EXPECT_FALSE(Tap(5, 2));
}

// A hit in the last playable row of a full window collects, slides the window and then tells the cells.
TEST_F(MiningActionTest, APickaxeHitInTheLastPlayableRow) {
  Draw(1,
       {"##########", "##########", "##########", "##########", "##########", "##########", "##########",
        "#####.####", "#####s####", "##########"},
       {5, 8});
  std::vector<std::vector<MiningCoord>> walks;
  mine->OnMoveAlongPath.Add([&walks](const std::vector<MiningCoord>& path) { walks.push_back(path); });
  ASSERT_TRUE(Tap(5, 9));
  EXPECT_EQ(walks, (std::vector<std::vector<MiningCoord>>{{{5, 8}}}));
  EXPECT_EQ(events,
            (std::vector<std::string>{"tools", "data", "collect 1 1", "shift", "data", "cells 5,9", "data"}));
  EXPECT_EQ(mine->MiningDataSave().GetCollectedAmount(MiningResourceType::Silver), 1);
  EXPECT_EQ(mine->MiningDataSave().ViewportStartDepth, 2);
  EXPECT_EQ(mine->GetViewportEndDepth(), 11);
  EXPECT_EQ(Row(9), "#####.####");
  const MiningDataSave stored = Stored();
  EXPECT_EQ(stored.GetCollectedAmount(MiningResourceType::Silver), 1);
  EXPECT_EQ(stored.ViewportStartDepth, 2);
  EXPECT_TRUE(stored.GetCell(5, 9)->IsWalkableCell());
  EXPECT_EQ(stored.GetCell(5, 9)->ResourceType, MiningResourceType::Silver);
  EXPECT_EQ(Inconsistency(), "");
}

TEST_F(MiningActionTest, APickaxeWalksToTheBlock) {
  Draw(1, {"b.......b", "bbbbbbbbb", "bbbbbbbbb"}, {1, 1});
  ASSERT_TRUE(Tap(8, 1));
  EXPECT_EQ(Digger(), (MiningCoord{7, 1}));
  EXPECT_EQ(Row(1), "b........");
  EXPECT_EQ(Stored().PlayerGridX, 7);
}

TEST_F(MiningActionTest, ADrillBoresTenRowsAsTheWindowSlides) {
  DrawSolid('b', {3, 4});
  mine->MiningDataSave().GetCell(3, 7)->SetWalkable();
  mine->SetSelectedTool(Drill);
  events.clear();
  ASSERT_TRUE(Tap(3, 5));
  EXPECT_EQ(Digger(), (MiningCoord{3, 14}));
  for (int depth = 7; depth <= 14; ++depth) EXPECT_TRUE(mine->IsWalkable(3, depth)) << depth;
  EXPECT_EQ(mine->MiningDataSave().ViewportStartDepth, 7);
  EXPECT_EQ(mine->GetViewportEndDepth(), 16);
  EXPECT_EQ(std::ranges::count(events, "cells 3,7"), 0);  // floor is passed by
  EXPECT_EQ(std::ranges::count(events, "cells 3,6"), 1);
  const auto collected =
      std::ranges::count_if(events, [](const std::string& e) { return e.starts_with("collect"); });
  EXPECT_GE(collected, 5);  // rows 5, 6, 8, 9 and 10 were drawn bronze
  MiningDataSave& save = mine->MiningDataSave();
  EXPECT_EQ(save.GetCollectedAmount(MiningResourceType::Bronze) +
                save.GetCollectedAmount(MiningResourceType::Silver) +
                save.GetCollectedAmount(MiningResourceType::Gold),
            collected);
  EXPECT_EQ(mine->GetToolCurrentUses(Drill), 0);
  EXPECT_EQ(Stored().PlayerDepth, 14);
  EXPECT_EQ(Inconsistency(), "");
  EXPECT_FALSE(Tap(3, 15));  // no drill left: nothing, silently
}

TEST_F(MiningActionTest, AGoldPickaxeClearsWholeRows) {
  DrawSolid('g', {0, 3});
  mine->SetSelectedTool(Gold);
  events.clear();
  ASSERT_TRUE(Tap(0, 4));
  for (int depth = 4; depth <= 6; ++depth) {
    EXPECT_EQ(Row(depth), "..........");
    EXPECT_EQ(
        std::ranges::count(
            events, fmt::format("cells 0,{0} 1,{0} 2,{0} 3,{0} 4,{0} 5,{0} 6,{0} 7,{0} 8,{0} 9,{0}", depth)),
        1);
  }
  EXPECT_EQ(Row(7), "gggggggggg");
  EXPECT_EQ(mine->MiningDataSave().GetCollectedAmount(MiningResourceType::Gold), 30);
  EXPECT_EQ(Stored().GetCollectedAmount(MiningResourceType::Gold), 30);
  EXPECT_EQ(Inconsistency(), "");
  EXPECT_FALSE(Tap(0, 7));  // "Not enough Gold Pickaxe uses."
  EXPECT_FALSE(mine->IsBusy());
}

// The use is spent before any walk is looked for: an unreachable row fails the action and keeps it spent.
TEST_F(MiningActionTest, AGoldPickaxeOnAnUnreachableBlockSpendsItsUse) {
  DrawSolid('b', {0, 1});
  mine->SetSelectedTool(Gold);
  ASSERT_TRUE(Tap(6, 6));
  EXPECT_FALSE(mine->IsBusy());
  EXPECT_EQ(mine->GetToolCurrentUses(Gold), 0);
  EXPECT_EQ(Row(6), "bbbbbbbbbb");
}

TEST_F(MiningActionTest, AThousandRandomDigsKeepTheWindowWhole) {
  std::mt19937 random(20261229);
  std::map<MiningResourceType, int> collected;
  GameSignal::Game::Mining::OnResourceCollected.Add(
      [&collected](MiningResourceType type, int amount) { collected[type] += amount; });
  int digs = 0;
  for (int attempt = 0; attempt < 200000 && digs < 1000; ++attempt) {
    if (mine->GetPickaxeCharges() == 0) mine->AddToolUses(MiningToolType::Pickaxe, 30);
    if (mine->GetToolCurrentUses(Drill) == 0) mine->AddToolUses(Drill, 1);
    if (mine->GetToolCurrentUses(Gold) == 0) mine->AddToolUses(Gold, 1);
    const int roll = static_cast<int>(random() % 20);
    const MiningToolType tool = roll == 0 ? Gold : roll == 1 ? Drill : MiningToolType::Pickaxe;
    if (tool != mine->GetSelectedTool()) mine->SetSelectedTool(tool);
    const MiningDataSave& save = mine->MiningDataSave();
    const int x = static_cast<int>(random() % 10);
    const int depth = save.ViewportStartDepth + static_cast<int>(random() % 10);
    if (!Tap(x, depth)) continue;
    ++digs;
    const std::string problem = Inconsistency();
    ASSERT_EQ(problem, "") << "after dig " << digs;
  }
  ASSERT_EQ(digs, 1000);
  EXPECT_GT(mine->MiningDataSave().ViewportStartDepth, 10);
  const MiningDataSave stored = Stored();
  EXPECT_EQ(stored.DepthRows.size(), 10u);
  for (MiningResourceType type :
       {MiningResourceType::Bronze, MiningResourceType::Silver, MiningResourceType::Gold}) {
    EXPECT_EQ(stored.GetCollectedAmount(type), collected[type]);
    EXPECT_EQ(mine->MiningDataSave().GetCollectedAmount(type), collected[type]);
  }
  for (const MiningDepthRowSave& row : stored.DepthRows) EXPECT_EQ(Drawn(row), Row(row.Depth));
}

// The game ends in the middle of a drill that has slid the window past the cell it started from.
TEST_F(MiningActionTest, QuittingInMidDrillLeavesASaveThatPlaysOn) {
  DrawSolid('b', {2, 5});
  mine->SetSelectedTool(Drill);
  stopDrillAt = 14;  // rows 5 to 13 drilled
  ASSERT_TRUE(Tap(3, 5));
  EXPECT_TRUE(mine->IsBusy());
  EXPECT_EQ(mine->MiningDataSave().ViewportStartDepth, 6);  // the start cell (2, 5) is gone

  Restart();  // killed: only what the drill saved step by step
  mine->BeginSession();
  EXPECT_EQ(Inconsistency(), "");
  EXPECT_EQ(Digger(), (MiningCoord{3, 13}));
  mine->SetSelectedTool(MiningToolType::Pickaxe);
  *mine->MiningDataSave().GetCell(3, 14) = MiningCellSave::CreateEmptyBlock();
  EXPECT_TRUE(Tap(3, 14));
  EXPECT_EQ(Digger(), (MiningCoord{3, 13}));

  // Closing the mine mid-drill: the drill's late calls change nothing.
  mine->SetSelectedTool(Drill);
  mine->AddToolUses(Drill, 1);
  stopDrillAt = 16;
  *mine->MiningDataSave().GetCell(2, 13) = MiningCellSave::CreateEmptyBlock();
  ASSERT_TRUE(Tap(2, 13));
  mine->EndSession();
  mine->NotifyDrillCompleted(22);
  EXPECT_EQ(mine->ProcessDrillAtDepth(16).size(), 0u);
  EXPECT_EQ(Stored().PlayerDepth, 15);
  EXPECT_EQ(Stored().PlayerGridX, 2);
  mine->BeginSession();
  EXPECT_EQ(Inconsistency(), "");
}

// A save from an earlier build, with the digger inside a block, is put right when the mine opens.
TEST_F(MiningActionTest, ADiggerStoredInsideABlockIsMovedToTheNearestFloor) {
  DrawSolid('b', {7, 2});
  mine->EndSession();
  mine->MiningDataSave().PlayerGridX = 4;
  mine->MiningDataSave().PlayerDepth = 3;
  mine->BeginSession();
  EXPECT_EQ(Digger(), (MiningCoord{7, 2}));
  mine->EndSession();
  DrawSolid('b', {7, 2});
  mine->MiningDataSave().GetCell(7, 2)->CellState = MiningCellState::Block;  // no floor at all
  mine->MiningDataSave().GetCell(7, 2)->IsWalkable = false;
  mine->BeginSession();
  EXPECT_EQ(Digger(), (MiningCoord{7, 2}));
  EXPECT_EQ(Inconsistency(), "");
}

}  // namespace
}  // namespace Games::tests
