/*
 * Checks that the drawn mine follows the saved one through opening, digging, window slides and
 * closing. A test changes the record first, then informs the view through Sync, UpdateCell, a
 * signal or a click, and lets frames pass for the glides and delayed hides to finish. Mismatch()
 * then compares every cell of the window with its block and is empty when they agree. The last
 * test repeats this over a long run of random digs.
 */
#include <random>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "core/kx_pool.h"
#include "game/battle/effects/pooled_effect.h"
#include "game/data/signals/game_signal.h"
#include "tests/game/mining_views/mining_view_fixture.h"

namespace Games::tests {
namespace {

TEST_F(MiningViewTest, ASessionShowsTheWholeWindowAndTheDiggerAndClosingHidesIt) {
  EXPECT_FALSE(world->miningViewObject->ActiveSelf());
  Open();
  EXPECT_TRUE(world->miningViewObject->ActiveSelf());
  EXPECT_EQ(Mismatch(), "");
  // Ten columns by ten rows, the preview row included.
  EXPECT_EQ(Grid().Blocks().size(), 100u);
  const engine::Vec2 cell =
      Grid().GetWorldPosition(Save().PlayerGridX, Save().PlayerDepth, &Save(), &Config());
  const engine::Vec2 digger = Digger().GetTransform().Position();
  EXPECT_NEAR(digger.x, cell.x, 1e-4f);
  EXPECT_NEAR(digger.y, cell.y, 1e-4f);
  // Ten columns and ten rows of one unit: the camera looks at their middle, beside the arena.
  const engine::Vec3 eye = world->Camera()->RenderCamera()->GetTransform().Position();
  EXPECT_NEAR(eye.x, scenes::mining::kWorldX + 4.5f, 1e-4f);
  EXPECT_NEAR(eye.y, -4.5f, 1e-4f);

  controller->EndSession();
  Frame();
  EXPECT_FALSE(world->miningViewObject->ActiveSelf());
  // -1 means the grid holds no window, so nothing of the closed session's position is kept.
  EXPECT_EQ(Grid().CachedViewportStart(), -1);
}

TEST_F(MiningViewTest, AWindowShiftHidesABlockWhoseCollectItCancels) {
  Open();
  const int x = BlockColumn(5);
  ASSERT_GE(x, 0);
  MiningBlock* block = Grid().BlockAt({x, 5});
  // Far longer than the frames run below, so if the block is hidden at the end, the shift did it
  // and not the delay.
  block->collectHideDelay = 10;
  Save().GetCell(x, 5)->SetWalkable();
  // The record already says floor, but the block stays visible until its collect routine ends.
  Grid().UpdateCell(x, 5, &Save(), &Config());
  ASSERT_TRUE(Grid().HasCollectRoutines());
  EXPECT_TRUE(block->visualObj->ActiveSelf());

  // Reaching the row just above the preview row is what makes the window advance by one.
  ASSERT_TRUE(MiningMapService::TryAdvanceSlidingGrid(&Save(), &Config(), WindowEnd() - 1));
  // Sync returns the number of rows the window moved.
  EXPECT_EQ(Grid().Sync(&Save(), &Config(), &Digger(), false), 1);
  Frames(0.5f);
  ASSERT_FALSE(Grid().IsViewportAnimating());
  EXPECT_FALSE(Grid().HasCollectRoutines());
  EXPECT_FALSE(block->visualObj->ActiveSelf());
  EXPECT_EQ(Mismatch(), "");
}

TEST_F(MiningViewTest, SlidesDuringAGlideQueueAndEndOnTheLatestWindow) {
  Open();
  const float restY = Digger().GetTransform().Position().y;
  ASSERT_TRUE(MiningMapService::TryAdvanceSlidingGrid(&Save(), &Config(), WindowEnd() - 1));
  EXPECT_EQ(Grid().Sync(&Save(), &Config(), &Digger(), false), 1);
  Frames(0.1f);
  ASSERT_TRUE(Grid().IsViewportAnimating());
  // The record moves two more rows while the first glide still runs; Sync reports those 2 and
  // queues them instead of jumping.
  for (int i = 0; i < 2; ++i)
    ASSERT_TRUE(MiningMapService::TryAdvanceSlidingGrid(&Save(), &Config(), WindowEnd() - 1));
  EXPECT_EQ(Grid().Sync(&Save(), &Config(), &Digger(), false), 2);
  Frames(0.25f);
  // The first glide has ended and the queued one of two rows runs.
  EXPECT_TRUE(Grid().IsViewportAnimating());
  // Only the first glide is done, so the grid has gone from row 1 to 2 although the record is
  // already at 4.
  EXPECT_EQ(Grid().CachedViewportStart(), 2);
  Frames(0.5f);
  EXPECT_FALSE(Grid().IsViewportAnimating());
  // 1 + 3 rows, and the last row is 4 + 9 = 13.
  EXPECT_EQ(Grid().CachedViewportStart(), 4);
  EXPECT_EQ(Grid().CachedViewportEnd(), 13);
  // A glide moves the root; afterwards its offset must be back at 0, or the blocks would be drawn
  // displaced from their cells.
  EXPECT_FLOAT_EQ(Grid().blockRoot->GetTransform().LocalPosition().y, 0);
  EXPECT_EQ(Mismatch(), "");
  // The idle digger rode up with the blocks: three rows.
  EXPECT_NEAR(Digger().GetTransform().Position().y, restY + 3, 1e-3f);
}

TEST_F(MiningViewTest, AMinedBlockBurstsThenHidesAndTheBurstReturnsToThePool) {
  Open();
  const int x = BlockColumn(3);
  ASSERT_GE(x, 0);
  MiningBlock* block = Grid().BlockAt({x, 3});
  Save().GetCell(x, 3)->SetWalkable();
  // The record is changed before the signal, since the signal carries only coordinates and the
  // view looks up the new state itself.
  GameSignal::Game::Mining::OnCellsUpdated.Dispatch(std::vector<MiningCoord>{{x, 3}});
  Frame();
  EXPECT_EQ(engine::World::FindAll<PooledEffect>().size(), 1u);
  // The burst starts over the block while it is still visible; the block goes within the next 0.2
  // seconds.
  EXPECT_TRUE(block->visualObj->ActiveSelf());
  Frames(0.2f);
  EXPECT_FALSE(block->visualObj->ActiveSelf());
  Frames(1);
  EXPECT_TRUE(engine::World::FindAll<PooledEffect>().empty());
}

TEST_F(MiningViewTest, AMinedBlockWithoutAnEffectStillHides) {
  Open();
  // Every resource gets an unknown effect name and the fallback name is cleared, so no burst can
  // be made. Hiding must not depend on one, and no error may be logged.
  for (MiningResourceWeightEntry& entry : Config().ResourceWeights) entry.Vfx = "NoSuchEffect";
  Config().vfxEmpty.clear();
  const int x = BlockColumn(3);
  ASSERT_GE(x, 0);
  MiningBlock* block = Grid().BlockAt({x, 3});
  Save().GetCell(x, 3)->SetWalkable();
  Grid().UpdateCell(x, 3, &Save(), &Config());
  Frames(0.3f);
  EXPECT_FALSE(block->visualObj->ActiveSelf());
  EXPECT_TRUE(engine::World::FindAll<PooledEffect>().empty());
  EXPECT_TRUE(Lines(engine::LogKind::Error).empty());
}

TEST_F(MiningViewTest, WorldPointsResolveToTheNearestCellOfTheWindow) {
  Open();
  struct Case {
    // In the grid's own space: the first cell's centre is the origin, one unit is one cell, and
    // rows go down as y falls, so y = -9 is row 1 + 9 = 10.
    engine::Vec2 local;
    bool found;
    MiningCoord cell;
  };
  // A point belongs to the cell it rounds to: -0.6 rounds to column -1 and -9.6 to row 11, both
  // outside the window.
  const Case cases[] = {
      {{4.5f, 0}, true, {4, 1}},      // half-way goes to the even column
      {{5.5f, -0.2f}, true, {6, 1}},  // and here to the even one above
      {{0, -9}, true, {0, 10}},       // the preview row is in the window
      {{-0.6f, 0}, false, {}},        // left of the first column
      {{9.6f, 0}, false, {}},         // right of the last
      {{0, 0.6f}, false, {}},         // above the window
      {{0, -9.6f}, false, {}},        // below the preview row
  };
  for (const Case& c : cases) {
    MiningCoord cell{-1, -1};
    const engine::Vec2 at = Grid().GetTransform().TransformPoint(c.local);
    EXPECT_EQ(Grid().TryGetCoordFromWorldPosition(at, &Save(), &Config(), cell), c.found)
        << c.local.x << " " << c.local.y;
    if (c.found) EXPECT_EQ(cell, c.cell) << c.local.x << " " << c.local.y;
  }
}

TEST_F(MiningViewTest, TheCameraCentresOnTheWindowAndGlidesWhenItsSizeChanges) {
  Open();
  MiningCamera& camera = *world->Camera();
  engine::Vec3 centre;
  ASSERT_TRUE(camera.TryGetViewportCenterPosition(&Grid(), &Save(), &Config(), centre));
  EXPECT_NEAR(centre.x, scenes::mining::kWorldX + 4.5f, 1e-4f);
  EXPECT_NEAR(centre.y, -4.5f, 1e-4f);
  EXPECT_FLOAT_EQ(centre.z, -10);
  // A window of one row centres on that row.
  Config().VisibleDepthWindow = 0;
  Save().MaxGeneratedDepth = Save().ViewportStartDepth;
  ASSERT_TRUE(camera.TryGetViewportCenterPosition(&Grid(), &Save(), &Config(), centre));
  EXPECT_NEAR(centre.y, 0, 1e-4f);
  camera.MoveCenterOnViewport(&Grid(), &Save(), &Config());
  // Shortly after the start the camera must be strictly between the old centre, -4.5, and the new
  // one, 0, which shows that it glides and does not jump.
  Frames(0.1f);
  const float moving = camera.RenderCamera()->GetTransform().Position().y;
  EXPECT_GT(moving, -4.5f);
  EXPECT_LT(moving, 0);
  Frames(3);
  EXPECT_NEAR(camera.RenderCamera()->GetTransform().Position().y, 0, 0.01f);
}

TEST_F(MiningViewTest, TapsAreIgnoredWhileTheControllerIsBusyOrTheGridShifts) {
  Open();
  ASSERT_TRUE(MiningMapService::TryAdvanceSlidingGrid(&Save(), &Config(), WindowEnd() - 1));
  Grid().Sync(&Save(), &Config(), &Digger(), false);
  // The tap below has to fall inside the shift, so the test stops here if none is running.
  ASSERT_TRUE(Grid().IsViewportAnimating());
  const int x = BlockColumn(3);
  // Ignored altogether: no cell is selected and no action starts.
  world->OnCellClicked({x, 3});
  EXPECT_FALSE(Grid().SelectedCell().has_value());
  EXPECT_FALSE(controller->IsBusy());
  Frames(0.5f);
  // A refused tap (the preview row) leaves neither a highlight nor a pending target.
  world->OnCellClicked({0, WindowEnd()});
  EXPECT_FALSE(Grid().SelectedCell().has_value());
  EXPECT_FALSE(world->HasPendingMineTarget());
}

}  // namespace
}  // namespace Games::tests

namespace Games::tests {
namespace {

// A thousand taps on random blocks beside floor the digger can reach, at a quick pace: after each action
// the drawn blocks are the record's window, and the record keeps no more rows than the window shows.
TEST_F(MiningViewTest, AThousandRandomDigsLeaveTheDrawnBlocksEqualToTheRecord) {
  Open();
  // Short digs, walks and glides keep a thousand rounds down to few frames each.
  Config().MineAnimationDuration = 0.05f;
  Config().MoveSpeed = 40;
  Grid().viewportShiftDuration = 0.05f;
  // A fixed seed repeats the same taps, so a failure can be reproduced by its dig number.
  std::mt19937 random(11);
  int actions = 0;
  for (int dig = 0; dig < 1000; ++dig) {
    // Refilled when empty, because a tap without charges would be refused and test nothing.
    if (controller->GetPickaxeCharges() <= 0) controller->AddToolUses(MiningToolType::Pickaxe, 30);
    const int start = Save().ViewportStartDepth, end = WindowEnd();
    // Rows below this, such as the preview row, are visible but cannot be dug, so they are kept
    // out of the targets.
    const int last = MiningMapService::GetLastMineableDepth(&Save(), &Config());
    std::vector<MiningCoord> reached{{Save().PlayerGridX, Save().PlayerDepth}}, targets;
    std::set<std::pair<int, int>> seen{{Save().PlayerGridX, Save().PlayerDepth}};
    // A breadth-first search over the floor from the digger's cell. `reached` is both result and
    // queue and grows inside the loop, so it is walked by index; push_back could invalidate
    // iterators.
    for (size_t k = 0; k < reached.size(); ++k)
      for (const auto& [dx, dd] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}}) {
        const MiningCoord next{reached[k].X + dx, reached[k].Depth + dd};
        if (next.X < 0 || next.X >= Config().GridWidth || next.Depth < start || next.Depth > end) continue;
        // Marked as seen before its kind is checked, so a block touching two floor cells is listed
        // once and not drawn twice as often.
        if (!seen.insert({next.X, next.Depth}).second) continue;
        const MiningCellSave* cell = Save().GetCell(next.X, next.Depth);
        if (cell && cell->IsWalkableCell())
          reached.push_back(next);
        else if (cell && next.Depth <= last)
          targets.push_back(next);
      }
    ASSERT_FALSE(targets.empty());
    world->OnCellClicked(targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(random)]);
    if (controller->IsBusy()) ++actions;
    // Waits until action, glide, hides and walk have all ended, since a comparison in between
    // would find blocks out of place. The 600-frame limit stops a stuck dig from hanging the test.
    for (int frame = 0; frame < 600 && (controller->IsBusy() || Grid().IsViewportAnimating() ||
                                        Grid().HasCollectRoutines() || Digger().IsMoving());
         ++frame)
      Frame();
    ASSERT_EQ(Mismatch(), "") << "after dig " << dig;
    ASSERT_LE(static_cast<int>(Save().DepthRows.size()), WindowEnd() - Save().ViewportStartDepth + 1);
  }
  // Guards against a run that passes because its taps were refused: at least 901 of the 1000 must
  // have started an action.
  EXPECT_GT(actions, 900);
  // The mine starts with 10 rows, so this depth shows that the window slid many times during the
  // run.
  EXPECT_GT(Save().MaxGeneratedDepth, 60);
}

}  // namespace
}  // namespace Games::tests
