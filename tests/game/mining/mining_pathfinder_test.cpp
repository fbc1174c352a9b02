#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/mining/mining_pathfinder.h"

namespace Games {
namespace {

// A box drawn row by row from depth 1: '.' floor, '#' block. Columns are the characters.
struct Grid {
  std::vector<std::string> rows;

  int Width() const { return static_cast<int>(rows.front().size()); }
  int Last() const { return static_cast<int>(rows.size()); }
  MiningPathfinder::WalkableTest Walkable() const {
    return [this](int x, int depth) { return rows[depth - 1][x] == '.'; };
  }
  bool Find(MiningCoord start, MiningCoord target, std::vector<MiningCoord>& path) const {
    return MiningPathfinder::TryFindPath(start, target, Width(), 1, Last(), Walkable(), path);
  }
};

using Path = std::vector<MiningCoord>;

TEST(MiningPathfinderTest, PathsToAStandCell) {
  struct Case {
    const char* name;
    Grid grid;
    MiningCoord start, target;
    Path path;
  };
  const std::vector<Case> cases{
      {"block below the digger", {{"...", "###"}}, {1, 1}, {1, 2}, {{1, 1}}},
      {"diagonal block walled on four sides", {{".##", "###", "###"}}, {0, 1}, {1, 2}, {{0, 1}}},
      {"walk round to the cell above", {{"....", "#.##", "####"}}, {0, 1}, {1, 3}, {{0, 1}, {1, 1}, {1, 2}}},
      {"the nearest stand cell", {{".....", "..#..", "....."}}, {0, 2}, {2, 2}, {{0, 2}, {1, 2}}},
      // Stand cells equally far: above, then below, then left, then right.
      {"above over below", {{"...", ".##", "..."}}, {0, 2}, {2, 2}, {{0, 2}, {0, 1}, {1, 1}, {2, 1}}},
      {"above over right", {{".....", ".....", ".##..", "..#..", "....."}}, {3, 2}, {2, 3}, {{3, 2}, {2, 2}}},
      // The floor below the target is walled off: a diagonal stand cell is used instead.
      {"diagonal fallback", {{"..##", "####", "##.#", "####"}}, {0, 1}, {2, 2}, {{0, 1}, {1, 1}}},
      {"diagonal fallback from the digger's cell",
       {{"..##", "####", "##.#", "####"}},
       {1, 1},
       {2, 2},
       {{1, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Path path{{9, 9}};
    ASSERT_TRUE(c.grid.Find(c.start, c.target, path));
    EXPECT_EQ(path, c.path);
  }
}

TEST(MiningPathfinderTest, TiesFurtherDownTheOrder) {
  struct Case {
    const char* name;
    Grid grid;
    MiningCoord start, stand;
  };
  const std::vector<Case> cases{
      {"below over left", {{".....", ".....", "..#..", ".....", "....."}}, {0, 5}, {2, 4}},
      {"left over right", {{".....", "..#..", "..#..", "..#..", "....."}}, {2, 1}, {1, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Path path;
    ASSERT_TRUE(c.grid.Find(c.start, {2, 3}, path));
    EXPECT_EQ(path.size(), 4u);
    EXPECT_EQ(path.front(), c.start);
    EXPECT_EQ(path.back(), c.stand);
  }
}

TEST(MiningPathfinderTest, UnreachableAndOutsideTargetsFail) {
  const Grid grid{{"..#..", "#####", "#####"}};
  Path path{{0, 0}};
  EXPECT_FALSE(grid.Find({0, 1}, {3, 3}, path));  // walled in
  EXPECT_TRUE(path.empty());
  EXPECT_FALSE(grid.Find({0, 1}, {4, 2}, path));  // floor beside it, but not reachable
  EXPECT_FALSE(grid.Find({0, 1}, {5, 2}, path));  // outside the box
  EXPECT_FALSE(grid.Find({0, 1}, {1, 0}, path));
  EXPECT_FALSE(MiningPathfinder::TryFindPath({0, 1}, {0, 2}, 5, 2, 3, grid.Walkable(), path));
}

TEST(MiningPathfinderTest, TheStartCellIsNeverTested) {
  // The digger stands in a block (a window slid under it) and still walks out.
  const Grid grid{{"#..", "###", "###"}};
  Path path;
  ASSERT_TRUE(grid.Find({0, 1}, {2, 2}, path));
  EXPECT_EQ(path, (Path{{0, 1}, {1, 1}, {2, 1}}));
  EXPECT_TRUE(MiningPathfinder::TryFindPathToGoal({0, 1}, {0, 1}, 3, 1, 3, grid.Walkable(), path));
  EXPECT_EQ(path, (Path{{0, 1}}));
}

TEST(MiningPathfinderTest, TheOpenCellWithTheLowestEstimateIsExpandedFirst) {
  const MiningCoord goal{5, 5};
  const std::vector<MiningCoord> open{{0, 0}, {4, 1}, {1, 4}, {5, 3}};
  MiningPathfinder::ScoreMap f{{{0, 0}, 8}, {{4, 1}, 8}, {{1, 4}, 8}, {{5, 3}, 9}};
  EXPECT_EQ(MiningPathfinder::GetLowestFScore(open, f, goal),
            (MiningCoord{4, 1}));  // lower heuristic, earlier
  f.erase({4, 1});
  f.erase({1, 4});
  EXPECT_EQ(MiningPathfinder::GetLowestFScore(open, f, goal), (MiningCoord{0, 0}));  // no score: the greatest
}

}  // namespace
}  // namespace Games
