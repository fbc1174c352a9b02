/*
 * Walks agents through a ticked world and checks where they stop, how fast they go and which
 * ground they cross. Each test places an agent, usually on a 10 by 10 grid of unit cells, sets a
 * destination and advances World::Tick by sixtieths of a second, so 60 ticks make one second and
 * distances follow from speed times time. Obstacles are added to the grid to force detours,
 * unreachable goals and repathing. World and Time are global state shared by the tests, not
 * objects passed between the helpers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/navigation/follower_agent.h"
#include "platform/navigation/nav_grid.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

using namespace engine;

namespace {

constexpr float kFrame = 1 / 60.0f;

// Drops z, since movement is planar; the tests check the height separately.
Vec2 At(const FollowerAgent& agent) { return Vec2(agent.GetTransform().Position()); }

// The unit is placed at height 0.5 so that tests can see whether movement disturbs z. The returned
// reference is to a component of a world object, so it must not be used after World::DestroyAll.
FollowerAgent& MakeAgent(Vec2 at, float speed, float stopDistance = 0) {
  Object& unit = Object::Create("unit");
  unit.GetTransform().SetPosition(Vec3(at, 0.5f));
  auto& agent = unit.Add<FollowerAgent>();
  agent.SetMaxSpeed(speed);
  agent.SetStopDistance(stopDistance);
  return agent;
}

NavGrid& MakeGrid() {
  auto& grid = Object::Create("battlefield").Add<NavGrid>();
  grid.SetArea({0, 0, 10, 10}, 1);
  return grid;
}

// Runs frames until the agent has reached its destination; the positions it passed through.
std::vector<Vec2> WalkToEnd(FollowerAgent& agent, int maxFrames = 2000) {
  // The starting position is included, so n ticks give n + 1 points. The frame limit, about 33
  // seconds by default, ends the loop for an agent that never arrives; callers therefore check
  // ReachedDestination themselves.
  std::vector<Vec2> trail{At(agent)};
  for (int i = 0; i < maxFrames && !agent.ReachedDestination(); ++i) {
    World::Tick(kFrame);
    trail.push_back(At(agent));
  }
  return trail;
}

}  // namespace

TEST(FollowerAgent, HaltsAtTheStopDistanceWithOrWithoutAGrid) {
  struct Case {
    bool grid;
    float acceleration;
  };
  // Infinite acceleration means full speed at once; 4 units per second squared needs half a second
  // to reach 2.
  for (Case c : {Case{false, INFINITY}, Case{true, INFINITY}, Case{false, 4}, Case{true, 4}}) {
    SCOPED_TRACE(testing::Message() << "grid " << c.grid << ", acceleration " << c.acceleration);
    // Clears the previous case's objects. Without this the third case, meant to run without a
    // grid, would still find the one made by the second.
    World::DestroyAll();
    if (c.grid) MakeGrid();
    auto& agent = MakeAgent({1, 1}, 2, 0.5f);
    agent.SetAcceleration(c.acceleration);
    agent.SetDestination(Vec2(5, 1));
    EXPECT_TRUE(agent.HasPath());
    EXPECT_FALSE(agent.ReachedDestination());
    float fastest = 0;
    for (int i = 0; i < 60; ++i) {
      World::Tick(kFrame);
      fastest = std::max(fastest, glm::length(agent.Velocity()));
    }
    EXPECT_LE(fastest, 2.0f + 1e-4f);
    // Together with the upper bound above, this shows that the agent actually reaches its top
    // speed and does not exceed it.
    EXPECT_NEAR(fastest, 2.0f, 1e-4f);
    if (!std::isfinite(c.acceleration)) {
      // One second at speed 2 from x 1 gives 3. With acceleration 4 the first half second covers
      // only 0.5, so this check is left to the instant case.
      EXPECT_NEAR(At(agent).x, 3.0f, 1e-3f);  // 2 units a second, in a straight line
      EXPECT_NEAR(agent.Velocity().x, 2.0f, 1e-4f);
    }
    EXPECT_FALSE(agent.ReachedDestination());
    for (int i = 0; i < 120; ++i) World::Tick(kFrame);
    EXPECT_TRUE(agent.ReachedDestination());
    // The destination at x 5 less the stop distance of 0.5. At full speed the 3.5 units take 1.75
    // seconds, so the 3 seconds run in total leave room for the slower cases.
    EXPECT_NEAR(At(agent).x, 4.5f, 1e-3f);
    EXPECT_FLOAT_EQ(At(agent).y, 1.0f);
    EXPECT_FLOAT_EQ(agent.GetTransform().Position().z, 0.5f);
    EXPECT_EQ(agent.Velocity(), Vec2(0, 0));
    // Arrival does not discard the path; ClearDestination does, as the next test shows.
    EXPECT_TRUE(agent.HasPath());
  }
}

TEST(FollowerAgent, MovesByScaledFrameTimeAndHoldsWhenStopped) {
  auto& agent = MakeAgent({0, 0}, 1);
  agent.SetDestination(Vec2(0, 10));
  Time::SetTimeScale(0.5f);
  for (int i = 0; i < 60; ++i) World::Tick(kFrame);
  // One second of frames at half time scale and speed 1 moves the agent 0.5.
  EXPECT_NEAR(At(agent).y, 0.5f, 1e-3f);
  // The scale is global, so it is put back before the later distances are measured, and other
  // tests are not left at half speed.
  Time::SetTimeScale(1);
  agent.SetStopped(true);
  for (int i = 0; i < 60; ++i) World::Tick(kFrame);
  EXPECT_NEAR(At(agent).y, 0.5f, 1e-3f);
  EXPECT_EQ(agent.Velocity(), Vec2(0, 0));
  EXPECT_TRUE(agent.HasPath());
  // The path was kept while stopped, so walking resumes without a new SetDestination: 0.5 plus one
  // second at speed 1 gives 1.5.
  agent.SetStopped(false);
  for (int i = 0; i < 60; ++i) World::Tick(kFrame);
  EXPECT_NEAR(At(agent).y, 1.5f, 1e-3f);
  agent.ClearDestination();
  EXPECT_FALSE(agent.HasPath());
  EXPECT_FALSE(agent.ReachedDestination());
  World::Tick(kFrame);
  EXPECT_NEAR(At(agent).y, 1.5f, 1e-3f);
}

TEST(FollowerAgent, WalksAroundAWallAndToTheNearestReachablePoint) {
  NavGrid& grid = MakeGrid();
  // Blocks x 4 to 5 from y 0 to 8, leaving a gap only above y 8, so the straight line at y 1.5 is
  // cut.
  grid.AddRect({4, 0, 1, 8});
  auto& agent = MakeAgent({1.5f, 1.5f}, 3);
  agent.SetDestination(Vec2(8.5f, 1.5f));
  for (Vec2 p : WalkToEnd(agent)) EXPECT_TRUE(grid.IsWalkable(p)) << p.x << ", " << p.y;
  EXPECT_TRUE(agent.ReachedDestination());
  EXPECT_NEAR(glm::length(At(agent) - Vec2(8.5f, 1.5f)), 0, 1e-3f);

  // Sent into the wall: it walks to the wall's face and stays on walkable ground.
  agent.SetDestination(Vec2(4.8f, 5.5f));
  // x 4.8 is 0.2 from the wall's right face and 0.8 from its left, so the path ends at 5.
  EXPECT_NEAR(agent.EndPoint().x, 5.0f, 0.01f);
  WalkToEnd(agent);
  EXPECT_TRUE(agent.ReachedDestination());
  EXPECT_NEAR(At(agent).x, 5.0f, 0.01f);
  EXPECT_NEAR(At(agent).y, 5.5f, 0.01f);
  EXPECT_TRUE(grid.IsWalkable(At(agent)));
  // Destination keeps the point that was asked for, while EndPoint gives the reachable one.
  EXPECT_EQ(agent.Destination(), Vec2(4.8f, 5.5f));
}

TEST(FollowerAgent, UnreachablePocketEndsAtItsNearestReachablePoint) {
  NavGrid& grid = MakeGrid();
  // Builds a closed ring of cells 6 to 9 around the free cells 7 and 8; the corners are simply set
  // twice.
  for (int i = 6; i <= 9; ++i) {
    grid.SetBlocked(i, 6, true);
    grid.SetBlocked(i, 9, true);
    grid.SetBlocked(6, i, true);
    grid.SetBlocked(9, i, true);
  }
  auto& agent = MakeAgent({1.5f, 1.5f}, 4);
  agent.SetDestination(Vec2(7.5f, 7.5f));
  ASSERT_TRUE(agent.HasPath());
  for (Vec2 p : WalkToEnd(agent)) EXPECT_TRUE(grid.IsWalkable(p));
  EXPECT_TRUE(agent.ReachedDestination());
  // The ring's outer faces lie at 6, so the closest outside point is 7.5 - 6 = 1.5 away.
  EXPECT_NEAR(glm::length(At(agent) - Vec2(7.5f, 7.5f)), 1.5f, 0.01f);
}

TEST(FollowerAgent, TeleportOntoABlockedCellLandsOnTheNearestWalkableOne) {
  NavGrid& grid = MakeGrid();
  grid.AddRect({4, 0, 1, 10});
  auto& agent = MakeAgent({1.5f, 1.5f}, 2);
  agent.SetDestination(Vec2(1.5f, 8.5f));
  World::Tick(kFrame);
  ASSERT_TRUE(agent.HasPath());

  agent.Teleport(Vec2(4.6f, 3.5f));
  // From x 4.6 the right face at 5 is 0.4 away and the left face at 4 is 0.6, so the agent lands
  // on the right.
  EXPECT_NEAR(At(agent).x, 5.0f, 0.01f);
  EXPECT_NEAR(At(agent).y, 3.5f, 0.01f);
  EXPECT_TRUE(grid.IsWalkable(At(agent)));
  EXPECT_FALSE(agent.HasPath());
  EXPECT_EQ(agent.Velocity(), Vec2(0, 0));
  EXPECT_FLOAT_EQ(agent.GetTransform().Position().z, 0.5f);

  // The destination is still set; beyond the full-height wall its nearest reachable point is the wall's
  // right face, and the new path starts from where the agent landed.
  World::Tick(kFrame);
  ASSERT_TRUE(agent.HasPath());
  EXPECT_NEAR(agent.Path().front().x, 5.0f, 0.01f);
  EXPECT_NEAR(agent.EndPoint().x, 5.0f, 0.01f);
  EXPECT_NEAR(agent.EndPoint().y, 8.5f, 0.01f);

  // Without a grid a teleport goes exactly where it is told.
  grid.Owner().SetActive(false);
  agent.Teleport(Vec3(4.6f, 3.5f, 9));
  EXPECT_EQ(At(agent), Vec2(4.6f, 3.5f));
}

TEST(FollowerAgent, RescanAfterAnObstacleTurnsAWalkingAgent) {
  NavGrid& grid = MakeGrid();
  auto& agent = MakeAgent({1.5f, 5.5f}, 2);
  agent.SetDestination(Vec2(8.5f, 5.5f));
  // Two points, start and end, mean a straight walk; the later count above 2 shows that a detour
  // replaced it.
  ASSERT_EQ(agent.Path().size(), 2u);
  for (int i = 0; i < 30; ++i) World::Tick(kFrame);
  ASSERT_NEAR(At(agent).x, 2.5f, 1e-3f);

  // Half a second at speed 2 has brought the agent to x 2.5, still short of this wall, which lies
  // across its line at y 5.5. The next tick after the scan must replace the path.
  grid.AddRect({4, 2, 1, 6});
  grid.Scan();
  World::Tick(kFrame);
  EXPECT_GT(agent.Path().size(), 2u);
  for (Vec2 p : WalkToEnd(agent)) EXPECT_TRUE(grid.IsWalkable(p)) << p.x << ", " << p.y;
  EXPECT_TRUE(agent.ReachedDestination());
  EXPECT_NEAR(glm::length(At(agent) - Vec2(8.5f, 5.5f)), 0, 1e-3f);
}

TEST(FollowerAgent, ChasingAMovingPointKeepsAValidPath) {
  NavGrid& grid = MakeGrid();
  grid.AddRect({4, 0, 1, 8});
  auto& agent = MakeAgent({1.5f, 1.5f}, 2, 0.2f);
  // The target walks down the far side of the wall; the path ahead is kept and only its end follows.
  for (int i = 0; i < 600; ++i) {
    // The y falls from 9 to 2 over 300 frames, for example 5.5 at frame 150, then holds for
    // another 300 so that the agent can catch up.
    Vec2 target{8.5f, 9.0f - 7.0f * std::min(i / 300.0f, 1.0f)};
    agent.SetDestination(target);
    // Compared before the tick: the path's end must match the new target as soon as it is set, not
    // a frame later.
    ASSERT_EQ(agent.Path().back(), target);
    World::Tick(kFrame);
    ASSERT_TRUE(grid.IsWalkable(At(agent))) << i;
  }
  EXPECT_TRUE(agent.ReachedDestination());
  EXPECT_NEAR(glm::length(At(agent) - Vec2(8.5f, 2.0f)), 0.2f, 1e-3f);
}
