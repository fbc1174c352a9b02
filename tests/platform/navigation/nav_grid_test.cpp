#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "platform/base/random.h"
#include "platform/navigation/nav_grid.h"
#include "platform/scene/world.h"

using namespace engine;

namespace {

float Length(const std::vector<Vec2>& path) {
  float sum = 0;
  for (size_t i = 1; i < path.size(); ++i) sum += glm::length(path[i] - path[i - 1]);
  return sum;
}

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a;
  float t = glm::dot(ab, ab) > 0 ? std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0.0f;
  return glm::length(a + ab * t - p);
}

class NavGridTest : public testing::Test {
 protected:
  NavGrid& grid = Object::Create("battlefield").Add<NavGrid>();

  void SetUp() override { grid.SetArea({0, 0, 10, 10}, 1); }

  // Every point of every segment, from `first` on, lies on a walkable cell.
  void ExpectWalkable(const std::vector<Vec2>& path, size_t first = 0) {
    for (size_t i = first + 1; i < path.size(); ++i)
      for (int k = 0; k <= 100; ++k) {
        Vec2 p = glm::mix(path[i - 1], path[i], k / 100.0f);
        EXPECT_TRUE(grid.IsWalkable(p)) << "segment " << i << " at " << p.x << ", " << p.y;
      }
  }
};

}  // namespace

TEST_F(NavGridTest, WalksStraightOnOpenGroundAndAroundAWall) {
  std::vector<Vec2> path;
  ASSERT_TRUE(grid.FindPath({1.5f, 1.5f}, {8.5f, 1.5f}, path));
  EXPECT_EQ(path, (std::vector<Vec2>{{1.5f, 1.5f}, {8.5f, 1.5f}}));

  grid.AddRect({4, 0, 1, 8});  // a wall from the bottom edge up to y 8
  ASSERT_TRUE(grid.FindPath({1.5f, 1.5f}, {8.5f, 1.5f}, path));
  EXPECT_EQ(path.front(), Vec2(1.5f, 1.5f));
  EXPECT_EQ(path.back(), Vec2(8.5f, 1.5f));
  ExpectWalkable(path);
  float top = 0;
  for (Vec2 p : path) top = std::max(top, p.y);
  EXPECT_GT(top, 8);
  // Pulled straight: the start, one corner on each side of the wall's end, the end; and close to the
  // shortest walk past the wall's corners (4, 8) and (5, 8).
  EXPECT_EQ(path.size(), 4u);
  float ideal = glm::length(Vec2(4, 8) - Vec2(1.5f, 1.5f)) + 1 + glm::length(Vec2(8.5f, 1.5f) - Vec2(5, 8));
  EXPECT_LT(Length(path), ideal * 1.15f);
}

TEST_F(NavGridTest, NeverCutsABlockedCorner) {
  grid.SetBlocked(4, 4, true);
  grid.SetBlocked(5, 5, true);
  // (4, 5) and (5, 4) touch only at the corner (5, 5) between the two blocked cells.
  std::vector<Vec2> path;
  ASSERT_TRUE(grid.FindPath({4.5f, 5.5f}, {5.5f, 4.5f}, path));
  ExpectWalkable(path);
  for (size_t i = 1; i < path.size(); ++i) EXPECT_GT(DistanceToSegment({5, 5}, path[i - 1], path[i]), 0.3f);
  EXPECT_GT(Length(path), 2.5f);
  EXPECT_FALSE(grid.LineOfSight({4.5f, 5.5f}, {5.5f, 4.5f}));
  EXPECT_TRUE(grid.LineOfSight({0.5f, 0.5f}, {3.5f, 3.5f}));
}

TEST_F(NavGridTest, BlockedOrUnreachableGoalsBecomeTheNearestReachablePoint) {
  grid.AddRect({4, 0, 1, 4});  // cells x 4, y 0..3
  // A walled pocket: the ring of cells 6..9 around the free cells 7..8.
  for (int i = 6; i <= 9; ++i) {
    grid.SetBlocked(i, 6, true);
    grid.SetBlocked(i, 9, true);
    grid.SetBlocked(6, i, true);
    grid.SetBlocked(9, i, true);
  }
  ASSERT_TRUE(grid.IsWalkable({7.5f, 7.5f}));

  struct Case {
    Vec2 goal;
    Vec2 expected;
    float tolerance;
  };
  const Case cases[] = {
      {{4.3f, 2.5f}, {4.0f, 2.5f}, 0.01f},   // inside the wall, nearer its left face
      {{4.8f, 2.5f}, {5.0f, 2.5f}, 0.01f},   // nearer its right face
      {{-3.0f, 2.5f}, {0.0f, 2.5f}, 0.01f},  // outside the area
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "goal " << c.goal.x << ", " << c.goal.y);
    std::vector<Vec2> path;
    ASSERT_TRUE(grid.FindPath({1.5f, 1.5f}, c.goal, path));
    EXPECT_NEAR(path.back().x, c.expected.x, c.tolerance);
    EXPECT_NEAR(path.back().y, c.expected.y, c.tolerance);
    EXPECT_TRUE(grid.IsWalkable(path.back()));
    ExpectWalkable(path);
  }

  // The pocket is walkable but not reachable: the walk ends outside its ring, 1.5 from the goal.
  std::vector<Vec2> path;
  ASSERT_TRUE(grid.FindPath({1.5f, 1.5f}, {7.5f, 7.5f}, path));
  Vec2 end = path.back();
  EXPECT_NEAR(glm::length(end - Vec2(7.5f, 7.5f)), 1.5f, 0.01f);
  EXPECT_TRUE(end.x < 6 || end.y < 6);
  ExpectWalkable(path);
  EXPECT_EQ(grid.NearestReachable({1.5f, 1.5f}, {7.5f, 7.5f}), end);
  // From inside the pocket the pocket's own cells are the reachable ones.
  EXPECT_EQ(grid.NearestReachable({7.5f, 8.5f}, {7.5f, 7.5f}), Vec2(7.5f, 7.5f));
  EXPECT_EQ(grid.NearestWalkable({7.5f, 7.5f}), Vec2(7.5f, 7.5f));
}

TEST_F(NavGridTest, StartingOnABlockedCellStepsOffItFirst) {
  grid.AddRect({4, 0, 1, 10});
  std::vector<Vec2> path;
  ASSERT_TRUE(grid.FindPath({4.8f, 5.5f}, {8.5f, 5.5f}, path));
  ASSERT_GE(path.size(), 3u);
  EXPECT_EQ(path[0], Vec2(4.8f, 5.5f));
  EXPECT_NEAR(path[1].x, 5.0f, 0.01f);
  ExpectWalkable(path, 1);
  EXPECT_EQ(path.back(), Vec2(8.5f, 5.5f));
}

TEST_F(NavGridTest, NoWalkableCellGivesNoPath) {
  grid.AddRect({-1, -1, 12, 12});
  std::vector<Vec2> path{{1, 1}};
  EXPECT_FALSE(grid.FindPath({1, 1}, {2, 2}, path));
  EXPECT_TRUE(path.empty());
  EXPECT_EQ(grid.NearestWalkable({1, 1}), std::nullopt);
}

TEST_F(NavGridTest, IncrementalScansMatchAFreshGrid) {
  struct Shape {
    NavGrid::ObstacleId id;
    bool circle;
    Rect rect;
    float radius;
  };
  grid.SetArea({-5, -3, 25, 15}, 0.25f);
  Random::Seed(7);
  std::vector<Shape> shapes;
  for (int step = 0; step < 60; ++step) {
    Vec2 at{Random::Range(-6.0f, 21.0f), Random::Range(-4.0f, 13.0f)};
    if (!shapes.empty() && Random::Range(0, 3) == 0) {
      int pick = Random::Range(0, static_cast<int>(shapes.size()));
      grid.RemoveObstacle(shapes[pick].id);
      shapes.erase(shapes.begin() + pick);
    } else if (step % 2) {
      float radius = Random::Range(0.1f, 2.0f);
      shapes.push_back({grid.AddCircle(at, radius), true, {at.x, at.y, 0, 0}, radius});
    } else {
      Rect rect{at.x, at.y, Random::Range(0.1f, 4.0f), Random::Range(0.1f, 4.0f)};
      shapes.push_back({grid.AddRect(rect), false, rect, 0});
    }
    if (step % 5 == 0) grid.Scan();
  }
  // A fresh grid with the obstacles that remain, scanned once as a whole.
  NavGrid& fresh = Object::Create("fresh").Add<NavGrid>();
  fresh.SetArea({-5, -3, 25, 15}, 0.25f);
  for (const Shape& s : shapes) {
    if (s.circle)
      fresh.AddCircle(s.rect.Min(), s.radius);
    else
      fresh.AddRect(s.rect);
  }
  int blocked = 0;
  for (int row = 0; row < grid.Rows(); ++row)
    for (int column = 0; column < grid.Columns(); ++column) {
      ASSERT_EQ(grid.IsWalkableCell(column, row), fresh.IsWalkableCell(column, row)) << column << ", " << row;
      blocked += !grid.IsWalkableCell(column, row);
    }
  EXPECT_GT(blocked, 0);
}

TEST_F(NavGridTest, WholeScanOfABattlefieldTakesWellUnderAMillisecond) {
  Random::Seed(3);
  for (int i = 0; i < 30; ++i) grid.AddCircle({Random::Range(0.0f, 25.0f), Random::Range(0.0f, 15.0f)}, 0.8f);
  double best = 1e9;
  for (int run = 0; run < 20; ++run) {
    auto begin = std::chrono::steady_clock::now();
    grid.SetArea({0, 0, 25, 15}, 0.25f);  // 100 x 60 cells, all to be scanned
    grid.Scan();
    std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - begin;
    best = std::min(best, took.count());
  }
  EXPECT_EQ(grid.Columns() * grid.Rows(), 6000);
#ifdef NDEBUG  // timing means something in optimised builds only
  EXPECT_LT(best, 1.0);
#endif
  RecordProperty("whole_scan_ms", std::to_string(best));
}
