/*
 * Answers where the digger must walk to mine a target. The search first checks whether the start
 * is already a fitting stand cell, then runs A* to each walkable cell beside the target and keeps
 * the shortest walk, trying the diagonal cells only when no side cell can be reached. No state
 * outlives a call: the grid is seen only through the box limits and the walkable test passed in.
 */
#include "game/mining/mining_pathfinder.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "ui/toast.h"

namespace Games {

namespace {
MiningCoord Offset(MiningCoord cell, MiningCoord by) { return {cell.X + by.X, cell.Depth + by.Depth}; }
}  // namespace

// Column distance plus row distance, e.g. (2,3) to (5,1) gives 3 + 2 = 5. With steps of cost 1 in
// four directions this never exceeds the real walk, which A* needs to return a shortest path.
int MiningPathfinder::Heuristic(MiningCoord a, MiningCoord b) {
  return std::abs(a.X - b.X) + std::abs(a.Depth - b.Depth);
}

bool MiningPathfinder::TryFindPath(MiningCoord start, MiningCoord target, int gridWidth,
                                   int viewportStartDepth, int viewportEndDepth,
                                   const WalkableTest& isWalkable, std::vector<MiningCoord>& path) {
  path.clear();
  if (!IsInsideViewport(target, gridWidth, viewportStartDepth, viewportEndDepth)) return false;
  if (CanMineFromPosition(start, target, gridWidth, viewportStartDepth, viewportEndDepth, isWalkable)) {
    path.push_back(start);
    return true;
  }
  // The diagonal pass also runs when side cells are walkable but walled off from the start.
  // CanMineFromPosition is stricter and looks at diagonals only if no side cell is walkable, so a
  // digger on a diagonal cell may fail there and still get a one-cell path here.
  for (const Offsets* offsets : {&CardinalOffsets, &DiagonalOffsets})
    if (TryFindBestPathViaStandOffsets(start, target, *offsets, gridWidth, viewportStartDepth,
                                       viewportEndDepth, isWalkable, path))
      return true;
  Korvex::Core::UI::Toast::Show("No path available.", 1.3f);
  return false;
}

bool MiningPathfinder::CanMineFromPosition(MiningCoord start, MiningCoord target, int gridWidth,
                                           int viewportStartDepth, int viewportEndDepth,
                                           const WalkableTest& isWalkable) {
  // An early way out: the stands collected below are all inside the box and walkable, so any other
  // start could not be among them.
  if (!IsInsideViewport(start, gridWidth, viewportStartDepth, viewportEndDepth) ||
      !isWalkable(start.X, start.Depth))
    return false;
  std::vector<MiningCoord> stands;
  TryCollectWalkableAdjacentCells(target, gridWidth, viewportStartDepth, viewportEndDepth, isWalkable,
                                  CardinalOffsets, stands);
  if (stands.empty())
    TryCollectWalkableAdjacentCells(target, gridWidth, viewportStartDepth, viewportEndDepth, isWalkable,
                                    DiagonalOffsets, stands);
  return std::ranges::find(stands, start) != stands.end();
}

bool MiningPathfinder::TryFindBestPathViaStandOffsets(MiningCoord start, MiningCoord target,
                                                      const Offsets& standOffsets, int gridWidth,
                                                      int viewportStartDepth, int viewportEndDepth,
                                                      const WalkableTest& isWalkable,
                                                      std::vector<MiningCoord>& path) {
  std::vector<MiningCoord> stands;
  if (!TryCollectWalkableAdjacentCells(target, gridWidth, viewportStartDepth, viewportEndDepth, isWalkable,
                                       standOffsets, stands))
    return false;
  std::vector<MiningCoord> best, candidate;
  bool found = false;
  // Runs one full search per stand, at most four. The strict comparison keeps the earlier stand
  // when two walks are equally long, and the found flag is needed because the initial best has
  // size 0, which no candidate could beat.
  for (MiningCoord stand : stands) {
    if (!TryFindPathToGoal(start, stand, gridWidth, viewportStartDepth, viewportEndDepth, isWalkable,
                           candidate))
      continue;
    if (!found || candidate.size() < best.size()) {
      best = candidate;
      found = true;
    }
  }
  if (found) path = std::move(best);
  return found;
}

bool MiningPathfinder::TryCollectWalkableAdjacentCells(MiningCoord target, int gridWidth,
                                                       int viewportStartDepth, int viewportEndDepth,
                                                       const WalkableTest& isWalkable, const Offsets& offsets,
                                                       std::vector<MiningCoord>& standCells) {
  // Cells are appended without clearing the list, so the result compares sizes to report only what
  // this call added.
  const size_t before = standCells.size();
  for (MiningCoord offset : offsets) {
    const MiningCoord cell = Offset(target, offset);
    // The box is tested first, so the walkable test is never asked about a cell outside it.
    if (IsInsideViewport(cell, gridWidth, viewportStartDepth, viewportEndDepth) &&
        isWalkable(cell.X, cell.Depth))
      standCells.push_back(cell);
  }
  return standCells.size() > before;
}

// The open set must not be empty, since its first cell is read unconditionally. Among equal f the
// cell nearer the goal wins: f 6 with h 2 is taken before f 6 with h 4.
MiningCoord MiningPathfinder::GetLowestFScore(const std::vector<MiningCoord>& openSet, const ScoreMap& fScore,
                                              MiningCoord goal) {
  const auto scoreOf = [&](MiningCoord cell) {
    const auto found = fScore.find(cell);
    return found == fScore.end() ? std::numeric_limits<int>::max() : found->second;
  };
  MiningCoord best = openSet.front();
  int bestF = scoreOf(best), bestH = Heuristic(best, goal);
  for (size_t i = 1; i < openSet.size(); ++i) {
    const int f = scoreOf(openSet[i]), h = Heuristic(openSet[i], goal);
    if (f < bestF || (f == bestF && h < bestH)) {
      best = openSet[i];
      bestF = f;
      bestH = h;
    }
  }
  return best;
}

void MiningPathfinder::ReconstructPath(const LinkMap& cameFrom, MiningCoord current,
                                       std::vector<MiningCoord>& path) {
  path.clear();
  path.push_back(current);
  // Each link points to the cell it was entered from, and the start has none, which ends the walk.
  // The cells are gathered from goal to start and so need reversing.
  for (auto link = cameFrom.find(current); link != cameFrom.end(); link = cameFrom.find(current)) {
    current = link->second;
    path.push_back(current);
  }
  std::ranges::reverse(path);
}

bool MiningPathfinder::TryFindPathToGoal(MiningCoord start, MiningCoord goal, int gridWidth,
                                         int viewportStartDepth, int viewportEndDepth,
                                         const WalkableTest& isWalkable, std::vector<MiningCoord>& path) {
  path.clear();
  if (start == goal) {
    path.push_back(start);
    return true;
  }
  std::vector<MiningCoord> open{start};
  std::unordered_set<MiningCoord, MiningCoordHash> closed;
  ScoreMap g{{start, 0}};
  ScoreMap f{{start, Heuristic(start, goal)}};
  LinkMap cameFrom;
  // Each pass moves one cell from open to closed, and closed cells are never entered again, so
  // within the finite box the loop ends; an empty open set means the goal cannot be reached.
  while (!open.empty()) {
    const MiningCoord current = GetLowestFScore(open, f, goal);
    if (current == goal) {
      ReconstructPath(cameFrom, current, path);
      return true;
    }
    std::erase(open, current);
    closed.insert(current);
    for (MiningCoord offset : CardinalOffsets) {
      const MiningCoord next = Offset(current, offset);
      if (!IsInsideViewport(next, gridWidth, viewportStartDepth, viewportEndDepth) || closed.contains(next) ||
          !isWalkable(next.X, next.Depth))
        continue;
      const int tentative = g[current] + 1;
      // An equally long route does not replace the known one, so the parent found first stays.
      if (const auto known = g.find(next); known != g.end() && tentative >= known->second) continue;
      cameFrom[next] = current;
      g[next] = tentative;
      f[next] = tentative + Heuristic(next, goal);
      // A cell already open needs no second entry: its score is looked up in the map on every
      // selection, so the update above is enough.
      if (std::ranges::find(open, next) == open.end()) open.push_back(next);
    }
  }
  return false;
}

}  // namespace Games
