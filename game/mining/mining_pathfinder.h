// Finds how the digger reaches a block: it mines while standing on floor next to it, so the walk is the
// shortest one over floor cells to such a stand cell, by A* on the four-neighbour grid of a box of rows.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "game/mining/mining_coord.h"

namespace Games {

class MiningPathfinder {
 public:
  using WalkableTest = std::function<bool(int x, int depth)>;
  using Offsets = std::array<MiningCoord, 4>;
  // Up, down, left, right: also the order in which neighbours are tried and ties are broken.
  static constexpr Offsets CardinalOffsets{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
  static constexpr Offsets DiagonalOffsets{{{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};

  // The box is columns 0..gridWidth-1 and rows viewportStartDepth..viewportEndDepth. The path runs from
  // `start` to the stand cell; one cell means the digger mines from where it stands. A target outside the
  // box fails silently; an unreachable one shows "No path available.".
  static bool TryFindPath(MiningCoord start, MiningCoord target, int gridWidth, int viewportStartDepth,
                          int viewportEndDepth, const WalkableTest& isWalkable,
                          std::vector<MiningCoord>& path);
  static bool CanMineFromPosition(MiningCoord start, MiningCoord target, int gridWidth,
                                  int viewportStartDepth, int viewportEndDepth,
                                  const WalkableTest& isWalkable);
  static bool TryFindBestPathViaStandOffsets(MiningCoord start, MiningCoord target,
                                             const Offsets& standOffsets, int gridWidth,
                                             int viewportStartDepth, int viewportEndDepth,
                                             const WalkableTest& isWalkable, std::vector<MiningCoord>& path);
  static bool TryCollectWalkableAdjacentCells(MiningCoord target, int gridWidth, int viewportStartDepth,
                                              int viewportEndDepth, const WalkableTest& isWalkable,
                                              const Offsets& offsets, std::vector<MiningCoord>& standCells);
  // The start itself is never tested, only the cells entered.
  static bool TryFindPathToGoal(MiningCoord start, MiningCoord goal, int gridWidth, int viewportStartDepth,
                                int viewportEndDepth, const WalkableTest& isWalkable,
                                std::vector<MiningCoord>& path);
  static int Heuristic(MiningCoord a, MiningCoord b);

  using ScoreMap = std::unordered_map<MiningCoord, int, MiningCoordHash>;
  using LinkMap = std::unordered_map<MiningCoord, MiningCoord, MiningCoordHash>;
  // Lowest f, then lowest heuristic, then the earlier in the list.
  static MiningCoord GetLowestFScore(const std::vector<MiningCoord>& openSet, const ScoreMap& fScore,
                                     MiningCoord goal);
  static void ReconstructPath(const LinkMap& cameFrom, MiningCoord current, std::vector<MiningCoord>& path);

  static bool IsInsideViewport(MiningCoord cell, int gridWidth, int viewportStartDepth,
                               int viewportEndDepth) {
    return cell.X >= 0 && cell.X < gridWidth && cell.Depth >= viewportStartDepth &&
           cell.Depth <= viewportEndDepth;
  }
};

}  // namespace Games
