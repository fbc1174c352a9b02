/*
 * Drives the digger's view directly, with lambdas in place of the game logic: the unit asks them
 * whether a row may be entered, tells them which row it has passed or mined, and ends a run with a
 * completed or failed callback. Its work advances with the frames, so each run is started, given
 * time, and then judged by the callbacks received and the state left behind. The remaining tests
 * cover the facing angle, the game speed and the animation set of each tool.
 */
#include <gtest/gtest.h>

#include "core/time_manager.h"
#include "tests/game/mining_views/mining_view_fixture.h"

namespace Games::tests {
namespace {

TEST(MiningUnitAngle, FacesAreMeasuredCounterClockwiseFromUp) {
  // Right of up is negative and left is positive: (1, 0) gives -90, (-1, 1) gives 45.
  const std::pair<engine::Vec2, float> cases[] = {
      {{0, 1}, 0}, {{1, 0}, -90}, {{-1, 0}, 90}, {{0, -1}, 180}, {{-1, 1}, 45}};
  for (const auto& [direction, angle] : cases)
    EXPECT_NEAR(MiningUnit::AngleFromUp(direction), angle, 1e-3f) << direction.x << " " << direction.y;
}

class MiningUnitTest : public MiningViewTest {
 protected:
  // A path of just the cell the digger stands on, so that no walk comes before the digging under
  // test.
  std::vector<MiningCoord> Here() { return {{Save().PlayerGridX, Save().PlayerDepth}}; }
};

TEST_F(MiningUnitTest, ADrillSlidesRowByRowAndARefusedRowEndsTheRunWithTheDiggingLookOff) {
  Open();
  std::vector<int> passed;
  bool failed = false, completed = false;
  const MiningDrillRequest request{Save().PlayerGridX, 5, 14};
  // The run asks for rows 5 to 14, but row 9 is refused. Rows 5 to 8 are therefore reported, and
  // the run ends through the failed callback, never the completed one.
  Digger().MoveAlongPathThenDrill(
      Here(), request, &Grid(), &Save(), &Config(), {}, [](int depth) { return depth != 9; },
      [&](int depth) {
        passed.push_back(depth);
        return std::vector<MiningCoord>{};
      },
      [&] { completed = true; }, [&] { failed = true; });
  EXPECT_TRUE(Digger().IsDigging());
  Frames(10);
  EXPECT_EQ(passed, (std::vector<int>{5, 6, 7, 8}));
  EXPECT_TRUE(failed);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(Digger().IsDigging());
  EXPECT_FALSE(Digger().IsMoving());
  // It stands in the last row it entered.
  const engine::Vec2 at = Grid().GetWorldPosition(request.ColumnX, 8, &Save(), &Config());
  EXPECT_NEAR(Digger().GetTransform().Position().y, at.y, 1e-4f);
}

TEST_F(MiningUnitTest, AGoldPickaxeRunReportsStandMinedAndClearedForEachRow) {
  Open();
  std::vector<std::string> steps;
  const MiningCoord here = Here().front();
  // Three rows from 7 on: 7, 8 and 9. The place to stand is the digger's present cell each time,
  // so the step order is not mixed with walking.
  Digger().MineGoldPickaxeDepths(
      {here.X, 7, 3}, &Grid(), &Save(), &Config(), [](int) { return true; },
      [here](int) { return std::optional<std::vector<MiningCoord>>(std::vector<MiningCoord>{here}); },
      [&](int depth, MiningCoord) { steps.push_back(fmt::format("stand {}", depth)); },
      [&](int depth) {
        steps.push_back(fmt::format("mined {}", depth));
        return std::vector<MiningCoord>{};
      },
      [&](int depth) { steps.push_back(fmt::format("cleared {}", depth)); }, [&] { steps.push_back("done"); },
      [&] { steps.push_back("failed"); });
  Frames(5);
  EXPECT_EQ(steps, (std::vector<std::string>{"stand 7", "mined 7", "cleared 7", "stand 8", "mined 8",
                                             "cleared 8", "stand 9", "mined 9", "cleared 9", "done"}));
}

TEST_F(MiningUnitTest, TheGameSpeedQuickensTurnsButNotDigs) {
  Open();
  // Runs one turn and dig at the given game speed and returns the frames it took.
  const auto digFor = [&](float speed) {
    Korvex::Core::TimeManager::SetGameSpeed(speed);
    // Both runs must start facing up; otherwise the second would already face down and have no
    // turn to measure.
    Digger().visual->GetTransform().SetLocalRotation(0);
    const MiningCoord here = Here().front();
    bool done = false;
    int frames = 0;
    // The target lies below: a half turn, then one dig.
    Digger().MoveAlongPath(Here(), &Grid(), &Save(), &Config(), {here.X, here.Depth + 1}, {},
                           [&] { done = true; }, {});
    // The limit keeps a run that never completes from hanging the test.
    while (!done && frames < 600) {
      Frame();
      ++frames;
    }
    return frames;
  };
  const int normal = digFor(1);
  const int fast = digFor(2);
  // 180 degrees at 720 a second take 15 frames, at twice the speed 8; the dig takes 60 either way.
  EXPECT_NEAR(normal - fast, 7, 2);
  // Normal is about 15 + 60 = 75 frames and fast about 8 + 60 = 68. Had the dig sped up too, fast
  // would be about 38 and fall below this bound.
  EXPECT_GE(fast, 60);
  // The speed is global, so it is put back for the tests that follow.
  Korvex::Core::TimeManager::SetGameSpeed(1);
}

TEST_F(MiningUnitTest, EachToolDigsWithItsOwnAnimationSet) {
  Open();
  const char* sets[] = {"Pickaxe", "Drill", "GoldPickaxe"};
  const MiningToolType tools[] = {MiningToolType::Pickaxe, MiningToolType::Drill,
                                  MiningToolType::GoldPickaxe};
  for (int i = 0; i < 3; ++i) {
    // Selecting the tool on the controller is enough; the unit's override set follows without a
    // dig.
    controller->SetSelectedTool(tools[i]);
    ASSERT_NE(Digger().animator->Override(), nullptr);
    EXPECT_EQ(Digger().animator->Override()->Name(), sets[i]);
  }
  // A dig in progress keeps its look through a change of tool.
  Digger().PlayDrillAnimation();
  controller->SetSelectedTool(MiningToolType::Drill);
  EXPECT_TRUE(Digger().animator->GetBool("IsDigging"));
}

}  // namespace
}  // namespace Games::tests
