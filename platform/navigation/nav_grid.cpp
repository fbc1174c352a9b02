/*
 * Keeps a grid of walkable cells under changing obstacles and finds paths across it. Edits only
 * widen a dirty box; the public queries call Scan first, which recomputes that box and raises the
 * version if a cell changed. Region labels, renewed on demand, tell whether two cells are
 * connected, so a goal is moved to a reachable cell before the search begins. The search's cell
 * route is then straightened by line-of-sight tests. The working buffers are members reused from
 * call to call, so calls on one grid must not overlap.
 */
#include "platform/navigation/nav_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/scene/ref.h"

namespace engine {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kSqrt2 = 1.41421356f;
// A grid larger than this is a mistake in its set-up (a cell size far too small), not a battlefield.
constexpr int64_t kMaxCells = 4 << 20;

// The eight moves, orthogonal first; a diagonal move needs both orthogonal cells beside it free.
constexpr int kMoveX[8] = {1, -1, 0, 0, 1, -1, 1, -1};
constexpr int kMoveY[8] = {0, 0, 1, -1, 1, 1, -1, -1};

std::vector<Ref<NavGrid>>& EnabledGrids() {
  static std::vector<Ref<NavGrid>> grids;
  return grids;
}

bool Finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Zero inside the rectangle, otherwise measured to its nearest edge or corner: from (3, 0.5) to
// the unit square at the origin, dx is 2 and dy is 0, giving 4.
float DistanceSquared(Vec2 p, const Rect& r) {
  float dx = std::max({r.x - p.x, 0.0f, p.x - r.XMax()});
  float dy = std::max({r.y - p.y, 0.0f, p.y - r.YMax()});
  return dx * dx + dy * dy;
}

}  // namespace

NavGrid* NavGrid::Active() {
  auto& grids = EnabledGrids();
  std::erase_if(grids, [](const Ref<NavGrid>& g) { return !g; });
  // The grid enabled last is the active one; when it is disabled, the one enabled before it takes
  // over again.
  return grids.empty() ? nullptr : grids.back().Get();
}

void NavGrid::OnEnable() { EnabledGrids().emplace_back(this); }

void NavGrid::OnDisable() {
  std::erase_if(EnabledGrids(), [this](const Ref<NavGrid>& g) { return !g || g.Get() == this; });
}

void NavGrid::SetArea(engine::Rect area, float cellSize) {
  // The negated comparisons also refuse NaN, which a plain test for zero or less would let
  // through. A refused call leaves the grid as it was.
  if (!(cellSize > 0) || !std::isfinite(cellSize) || !(area.width >= 0) || !(area.height >= 0) ||
      !std::isfinite(area.x) || !std::isfinite(area.y) || !std::isfinite(area.width) ||
      !std::isfinite(area.height)) {
    Log::Error(fmt::format("NavGrid '{}': bad area {} {} {} {} or cell size {}", Name(), area.x, area.y,
                           area.width, area.height, cellSize));
    return;
  }
  // Rounded up so that the cells cover the whole area: width 10 with cell size 3 gives 4 columns,
  // the last reaching 2 beyond the edge.
  int64_t columns = CeilToInt<int64_t>(area.width / cellSize);
  int64_t rows = CeilToInt<int64_t>(area.height / cellSize);
  if (columns * rows > kMaxCells) {
    Log::Error(
        fmt::format("NavGrid '{}': {} x {} cells is too many; make the cells larger", Name(), columns, rows));
    return;
  }
  area_ = area;
  cellSize_ = cellSize;
  columns_ = static_cast<int>(columns);
  rows_ = static_cast<int>(rows);
  size_t n = static_cast<size_t>(columns_) * rows_;
  // Cells blocked through SetBlocked are forgotten here, while obstacles stay in their list and
  // are applied to the new cells by the next scan.
  walkable_.assign(n, 0);
  direct_.assign(n, 0);
  region_.assign(n, 0);
  staging_.assign(n, 0);
  nodes_.assign(n, Node{0, -1, 0, false});
  stamp_ = 0;
  dirty_ = {0, 0, columns_ - 1, rows_ - 1};
  // Raised here because the scan compares with the zeroed cells: a new grid that is blocked
  // throughout would show no change.
  ++version_;
}

NavGrid::ObstacleId NavGrid::AddRect(engine::Rect rect) {
  Obstacle o{nextId_++, false, rect, rect.Center(), 0};
  obstacles_.push_back(o);
  MarkDirty(BoxOf(o.rect));
  return o.id;
}

NavGrid::ObstacleId NavGrid::AddCircle(Vec2 center, float radius) {
  // The rectangle is the circle's bounding box; it limits which cells are marked dirty and tested,
  // while the exact test uses centre and radius.
  Obstacle o{nextId_++, true, {center.x - radius, center.y - radius, 2 * radius, 2 * radius}, center, radius};
  obstacles_.push_back(o);
  MarkDirty(BoxOf(o.rect));
  return o.id;
}

void NavGrid::RemoveObstacle(ObstacleId id) {
  auto it =
      std::find_if(obstacles_.begin(), obstacles_.end(), [id](const Obstacle& o) { return o.id == id; });
  if (it == obstacles_.end()) return;
  // Must come before the erase, which invalidates the iterator. The scan rebuilds these cells from
  // the remaining obstacles, so a cell that another one covers stays blocked.
  MarkDirty(BoxOf(it->rect));
  obstacles_.erase(it);
}

void NavGrid::SetBlocked(int column, int row, bool blocked) {
  if (!Inside(column, row)) return;
  // Kept apart from the obstacles, so unblocking a cell that lies under one does not make it
  // walkable.
  direct_[Index(column, row)] = blocked ? 1 : 0;
  MarkDirty({column, row, column, row});
}

void NavGrid::MarkDirty(CellBox box) {
  if (box.Empty()) return;
  if (dirty_.Empty()) {
    dirty_ = box;
    return;
  }
  // One box covers all pending changes: {1,1,2,2} joined with {8,8,9,9} becomes {1,1,9,9}, so
  // distant edits cost a larger scan but miss nothing.
  dirty_ = {std::min(dirty_.x0, box.x0), std::min(dirty_.y0, box.y0), std::max(dirty_.x1, box.x1),
            std::max(dirty_.y1, box.y1)};
}

void NavGrid::Scan() {
  if (dirty_.Empty()) return;
  CellBox box = dirty_;
  dirty_ = {0, 0, -1, -1};
  // The new state is built in a staging buffer and compared at the end, so an obstacle added and
  // removed between two scans leaves the version alone and causes no new plans.
  for (int y = box.y0; y <= box.y1; ++y)
    for (int x = box.x0; x <= box.x1; ++x) staging_[Index(x, y)] = direct_[Index(x, y)];
  for (const Obstacle& o : obstacles_) {
    CellBox ob = BoxOf(o.rect);
    ob = {std::max(ob.x0, box.x0), std::max(ob.y0, box.y0), std::min(ob.x1, box.x1), std::min(ob.y1, box.y1)};
    for (int y = ob.y0; y <= ob.y1; ++y)
      for (int x = ob.x0; x <= ob.x1; ++x)
        if (Overlaps(o, x, y)) staging_[Index(x, y)] = 1;
  }
  bool changed = false;
  for (int y = box.y0; y <= box.y1; ++y)
    for (int x = box.x0; x <= box.x1; ++x) {
      int i = Index(x, y);
      uint8_t walkable = staging_[i] ? 0 : 1;
      if (walkable_[i] != walkable) {
        walkable_[i] = walkable;
        changed = true;
      }
    }
  if (!changed) return;
  regionsStale_ = true;
  ++version_;
}

uint64_t NavGrid::Version() {
  Scan();
  return version_;
}

engine::Rect NavGrid::CellRect(int x, int y) const {
  return {area_.x + x * cellSize_, area_.y + y * cellSize_, cellSize_, cellSize_};
}

Vec2 NavGrid::CellCenter(int x, int y) const {
  return {area_.x + (x + 0.5f) * cellSize_, area_.y + (y + 0.5f) * cellSize_};
}

Vec2 NavGrid::ClampIntoCell(Vec2 p, int cell) const {
  engine::Rect r = CellRect(cell % columns_, cell / columns_);
  // The small inset keeps the result in this cell: x = 3 on the right edge of the cell from 2 to 3
  // would count as column 3, while 2.999 stays in column 2.
  float inset = cellSize_ * 1e-3f;
  return {std::clamp(p.x, r.x + inset, r.XMax() - inset), std::clamp(p.y, r.y + inset, r.YMax() - inset)};
}

void NavGrid::CellOf(Vec2 p, int& x, int& y) const {
  // Rounds down, not towards zero: half a cell left of the area is column -1, outside, and not
  // column 0.
  x = FloorToInt((p.x - area_.x) / cellSize_);
  y = FloorToInt((p.y - area_.y) / cellSize_);
}

NavGrid::CellBox NavGrid::BoxOf(const engine::Rect& bounds) const {
  if (columns_ == 0 || rows_ == 0) return {0, 0, -1, -1};
  int x0, y0, x1, y1;
  CellOf(bounds.Min(), x0, y0);
  CellOf(bounds.Max(), x1, y1);
  // Bounds beside the grid give an inverted box over which loops do not run: columns 12 to 15 on a
  // grid of 10 give x0 = 12 and x1 = 9.
  return {std::max(x0, 0), std::max(y0, 0), std::min(x1, columns_ - 1), std::min(y1, rows_ - 1)};
}

bool NavGrid::Overlaps(const Obstacle& o, int x, int y) const {
  engine::Rect cell = CellRect(x, y);
  if (!o.circle) return cell.Overlaps(o.rect);
  // A circle that merely touches the cell's edge does not block it, because the comparison is
  // strict.
  return DistanceSquared(o.center, cell) < o.radius * o.radius;
}

// Flood-fills connected walkable cells with labels from 1 up; 0 is left for blocked cells. The
// moves are the same as in SearchCells and must stay so, since FindPath takes equal labels as
// proof that a route exists.
void NavGrid::LabelRegions() {
  if (!regionsStale_) return;
  regionsStale_ = false;
  std::fill(region_.begin(), region_.end(), 0);
  int next = 0;
  for (int seed = 0; seed < columns_ * rows_; ++seed) {
    if (!walkable_[seed] || region_[seed]) continue;
    region_[seed] = ++next;
    flood_.clear();
    flood_.push_back(seed);
    while (!flood_.empty()) {
      int c = flood_.back();
      flood_.pop_back();
      int cx = c % columns_, cy = c / columns_;
      for (int m = 0; m < 8; ++m) {
        int nx = cx + kMoveX[m], ny = cy + kMoveY[m];
        if (!Free(nx, ny)) continue;
        if (m >= 4 && !(Free(nx, cy) && Free(cx, ny))) continue;
        int n = Index(nx, ny);
        if (region_[n]) continue;
        // Labelled when pushed rather than when popped, so a cell enters the stack once.
        region_[n] = next;
        flood_.push_back(n);
      }
    }
  }
}

int NavGrid::NearestCell(Vec2 p, int region) const {
  if (columns_ == 0 || rows_ == 0) return -1;
  int cx, cy;
  CellOf(p, cx, cy);
  cx = std::clamp(cx, 0, columns_ - 1);
  cy = std::clamp(cy, 0, rows_ - 1);
  int best = -1;
  float bestD2 = kInfinity;
  auto consider = [&](int x, int y) {
    if (!Free(x, y)) return;
    int i = Index(x, y);
    // Region 0 accepts any walkable cell.
    if (region && region_[i] != region) return;
    float d2 = DistanceSquared(p, CellRect(x, y));
    if (d2 < bestD2) {
      bestD2 = d2;
      best = i;
    }
  };
  // Rings of growing distance around the point's cell (clamped into the grid); ring r lies at least r - 1
  // cells away from the point, so the search ends once that exceeds the best distance found.
  int maxRing = std::max(columns_, rows_);
  for (int r = 0; r <= maxRing; ++r) {
    if (r > 0) {
      float bound = (r - 1) * cellSize_;
      // The first hit may not be the nearest: from (0.1, 0.1) with cell size 1, cell (1,1) in ring
      // 1 has squared distance 1.62, but cell (-2,0) in ring 2 has 1.21. Ring 2 is still searched,
      // as its bound of 1 is below 1.62.
      if (bound * bound > bestD2) break;
    }
    if (r == 0) {
      consider(cx, cy);
      continue;
    }
    for (int x = cx - r; x <= cx + r; ++x) {
      consider(x, cy - r);
      consider(x, cy + r);
    }
    // The two rows above already covered the ring's corners.
    for (int y = cy - r + 1; y <= cy + r - 1; ++y) {
      consider(cx - r, y);
      consider(cx + r, y);
    }
  }
  return best;
}

bool NavGrid::IsWalkable(Vec2 point) {
  Scan();
  if (!Finite(point)) return false;
  int x, y;
  CellOf(point, x, y);
  return Free(x, y);
}

bool NavGrid::IsWalkableCell(int column, int row) {
  Scan();
  return Free(column, row);
}

std::optional<Vec2> NavGrid::NearestWalkable(Vec2 point) {
  Scan();
  if (!Finite(point)) return std::nullopt;
  int x, y;
  CellOf(point, x, y);
  if (Free(x, y)) return point;
  int cell = NearestCell(point, 0);
  if (cell < 0) return std::nullopt;
  return ClampIntoCell(point, cell);
}

std::optional<Vec2> NavGrid::NearestReachable(Vec2 from, Vec2 point) {
  Scan();
  if (!Finite(from) || !Finite(point)) return std::nullopt;
  int x, y;
  CellOf(from, x, y);
  int start = Free(x, y) ? Index(x, y) : NearestCell(from, 0);
  if (start < 0) return std::nullopt;
  LabelRegions();
  CellOf(point, x, y);
  if (Free(x, y) && region_[Index(x, y)] == region_[start]) return point;
  // This lookup cannot come back empty, because the start cell itself belongs to the region.
  return ClampIntoCell(point, NearestCell(point, region_[start]));
}

bool NavGrid::LineOfSight(Vec2 a, Vec2 b) {
  Scan();
  if (!Finite(a) || !Finite(b)) return false;
  return LineOfSightClean(a, b);
}

// Expects finite points and a finished scan, which the callers see to.
bool NavGrid::LineOfSightClean(Vec2 a, Vec2 b) const {
  float ax = (a.x - area_.x) / cellSize_, ay = (a.y - area_.y) / cellSize_;
  float bx = (b.x - area_.x) / cellSize_, by = (b.y - area_.y) / cellSize_;
  int x = FloorToInt(ax), y = FloorToInt(ay);
  if (!Free(x, y)) return false;
  float dx = bx - ax, dy = by - ay;
  int sx = dx > 0 ? 1 : (dx < 0 ? -1 : 0);
  int sy = dy > 0 ? 1 : (dy < 0 ? -1 : 0);
  // Walks every cell the segment touches, in order of the parameter t in [0, 1] at which it enters them.
  float tdx = sx ? 1 / std::abs(dx) : kInfinity;
  float tdy = sy ? 1 / std::abs(dy) : kInfinity;
  // tmx and tmy are the values of t at the next column and row border. From (0.5, 0.5) to (2.5,
  // 0.5) in cells, tdx is 0.5 and tmx runs 0.25, 0.75, 1.25; past 1 the end's cell has been
  // reached. An axis without movement stays at infinity and is not chosen.
  float tmx = sx > 0 ? (x + 1 - ax) * tdx : (sx < 0 ? (ax - x) * tdx : kInfinity);
  float tmy = sy > 0 ? (y + 1 - ay) * tdy : (sy < 0 ? (ay - y) * tdy : kInfinity);
  int guard = std::abs(FloorToInt(bx) - x) + std::abs(FloorToInt(by) - y) + 4;
  for (;;) {
    if (std::min(tmx, tmy) > 1) return true;
    if (guard-- <= 0) return false;  // rounding kept it short of the end: no sight claimed
    if (std::abs(tmx - tmy) <= 1e-5f) {
      // Through a corner: both cells beside it must be free, as for a diagonal move.
      if (!Free(x + sx, y) || !Free(x, y + sy)) return false;
      x += sx;
      y += sy;
      tmx += tdx;
      tmy += tdy;
    } else if (tmx < tmy) {
      x += sx;
      tmx += tdx;
    } else {
      y += sy;
      tmy += tdy;
    }
    if (!Free(x, y)) return false;
  }
}

void NavGrid::SearchCells(int start, int goal) {
  cells_.clear();
  // A node whose stamp is not the current one counts as unvisited, which saves clearing all nodes
  // for each search. When the counter wraps to 0, old stamps could match again, so they are reset.
  if (++stamp_ == 0) {
    for (Node& n : nodes_) n.stamp = 0;
    stamp_ = 1;
  }
  int gx = goal % columns_, gy = goal / columns_;
  auto heuristic = [&](int x, int y) {
    int dx = std::abs(x - gx), dy = std::abs(y - gy);
    // The walk's length on an open grid: 5 columns and 2 rows take 2 diagonal and 3 straight
    // moves, about 5.83 cells. Obstacles only lengthen it, so the estimate does not exceed the
    // real cost.
    return cellSize_ * (std::max(dx, dy) + (kSqrt2 - 1) * std::min(dx, dy));
  };
  // Lowest estimate first, then the one nearer the goal, then the lower cell index: the same search every
  // time.
  auto later = [](const Frontier& a, const Frontier& b) {
    if (a.f != b.f) return a.f > b.f;
    if (a.h != b.h) return a.h > b.h;
    return a.cell > b.cell;
  };
  heap_.clear();
  nodes_[start] = {0, -1, stamp_, false};
  float h0 = heuristic(start % columns_, start / columns_);
  heap_.push_back({h0, h0, start});
  bool found = false;
  while (!heap_.empty()) {
    // The standard heap brings the greatest element to the front, so the comparison is reversed to
    // bring up the lowest estimate.
    std::pop_heap(heap_.begin(), heap_.end(), later);
    Frontier top = heap_.back();
    heap_.pop_back();
    Node& node = nodes_[top.cell];
    // A cell reached again at lower cost is pushed a second time rather than updated in the heap;
    // the older entry surfaces later and is dropped here.
    if (node.closed) continue;
    node.closed = true;
    if (top.cell == goal) {
      found = true;
      break;
    }
    int cx = top.cell % columns_, cy = top.cell / columns_;
    for (int m = 0; m < 8; ++m) {
      int nx = cx + kMoveX[m], ny = cy + kMoveY[m];
      if (!Free(nx, ny)) continue;
      bool diagonal = m >= 4;
      if (diagonal && !(Free(nx, cy) && Free(cx, ny))) continue;
      int n = Index(nx, ny);
      Node& next = nodes_[n];
      float g = node.g + (diagonal ? kSqrt2 : 1.0f) * cellSize_;
      if (next.stamp == stamp_ && (next.closed || next.g <= g)) continue;
      next = {g, top.cell, stamp_, false};
      float h = heuristic(nx, ny);
      heap_.push_back({g + h, h, n});
      std::push_heap(heap_.begin(), heap_.end(), later);
    }
  }
  if (!found) return;
  // Parents lead from the goal back to the start, whose parent is -1, hence the reversal.
  for (int c = goal; c != -1; c = nodes_[c].parent) cells_.push_back(c);
  std::reverse(cells_.begin(), cells_.end());
}

// Returns false with an empty path for points that are not finite or a grid without walkable
// cells. Otherwise the path runs from the given start to the goal or its nearest reachable
// substitute.
bool NavGrid::FindPath(Vec2 from, Vec2 to, std::vector<Vec2>& path) {
  path.clear();
  Scan();
  if (!Finite(from) || !Finite(to)) return false;
  int x, y;
  CellOf(from, x, y);
  int start = Free(x, y) ? Index(x, y) : NearestCell(from, 0);
  if (start < 0) return false;
  path.push_back(from);
  Vec2 begin = from;
  // x and y still hold the start's cell. A start on a blocked cell first steps to the nearest
  // walkable one, and the search goes on from there.
  if (!Free(x, y)) {
    begin = ClampIntoCell(from, start);
    path.push_back(begin);
  }
  LabelRegions();
  int region = region_[start];
  CellOf(to, x, y);
  bool direct = Free(x, y) && region_[Index(x, y)] == region;
  int goal = direct ? Index(x, y) : NearestCell(to, region);
  Vec2 end = direct ? to : ClampIntoCell(to, goal);
  // Two points in one cell are joined directly; otherwise a clear line saves the search.
  if (goal == start || LineOfSightClean(begin, end)) {
    path.push_back(end);
    return true;
  }
  SearchCells(start, goal);
  points_.clear();
  points_.push_back(begin);
  // The centres of the first and last cells are left out, as the exact begin and end points stand
  // in for them.
  for (size_t i = 1; i + 1 < cells_.size(); ++i)
    points_.push_back(CellCenter(cells_[i] % columns_, cells_[i] / columns_));
  points_.push_back(end);
  // Pulls the string: keeps a corner only where the walk cannot go straight past it.
  size_t anchor = 0;
  for (size_t i = 1; i + 1 < points_.size(); ++i) {
    // If point 0 sees point 2 but not point 3, point 2 is kept and becomes the new anchor, and the
    // next test runs from 2 to 4.
    if (!LineOfSightClean(points_[anchor], points_[i + 1])) {
      path.push_back(points_[i]);
      anchor = i;
    }
  }
  path.push_back(end);
  return true;
}

}  // namespace engine
