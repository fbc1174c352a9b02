// A walkability grid over a rectangle of the world, for battle movement. A cell is blocked when a
// registered obstacle overlaps it or when it is set blocked directly; everything outside the area is
// blocked. Changes take effect at the next Scan, which every query runs first and which redoes only the
// cells the changes touched. Paths move between the eight neighbours of a cell but never cut a blocked
// corner, and are pulled straight wherever a straight walk stays on walkable cells. Agents use the most
// recently enabled grid (Active).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace engine {

class NavGrid : public Component {
 public:
  using ObstacleId = int;

  // The grid in force: the most recently enabled one that is still enabled, or null.
  static NavGrid* Active();

  // Lays the grid over `area` in square cells of `cellSize` (the last column and row may reach past the
  // area). Cells set blocked directly are cleared; obstacles stay.
  void SetArea(engine::Rect area, float cellSize);
  const engine::Rect& Area() const { return area_; }
  float CellSize() const { return cellSize_; }
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }

  ObstacleId AddRect(engine::Rect rect);
  ObstacleId AddCircle(Vec2 center, float radius);
  void RemoveObstacle(ObstacleId id);
  // Blocks or frees one cell regardless of obstacles; a cell outside the grid is ignored.
  void SetBlocked(int column, int row, bool blocked);

  // Applies the changes made since the last scan.
  void Scan();
  // Grows whenever a scan changes the walkability of a cell; paths planned under an older version are stale.
  uint64_t Version();

  bool IsWalkable(Vec2 point);
  bool IsWalkableCell(int column, int row);
  // The nearest point of the nearest walkable cell, or nothing when no cell is walkable.
  std::optional<Vec2> NearestWalkable(Vec2 point);
  // The same among the cells that can be reached from `from` (or from the nearest walkable point to it).
  std::optional<Vec2> NearestReachable(Vec2 from, Vec2 point);
  // True when the segment crosses only walkable cells and no corner with a blocked cell beside it.
  bool LineOfSight(Vec2 a, Vec2 b);
  // Fills `path` with the corners of a shortest walk from `from` to the nearest reachable walkable point
  // to `to`: it starts at `from` itself and ends at that point. From a blocked place it first steps to
  // the nearest walkable point. False, with an empty path, when no cell is walkable.
  bool FindPath(Vec2 from, Vec2 to, std::vector<Vec2>& path);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Obstacle {
    ObstacleId id;
    bool circle;
    engine::Rect rect;  // the rectangle, or the circle's bounds
    Vec2 center;
    float radius;
  };
  struct CellBox {
    int x0, y0, x1, y1;  // inclusive; empty when x0 > x1
    bool Empty() const { return x0 > x1 || y0 > y1; }
  };

  int Index(int x, int y) const { return y * columns_ + x; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < columns_ && y < rows_; }
  bool Free(int x, int y) const { return Inside(x, y) && walkable_[Index(x, y)]; }
  engine::Rect CellRect(int x, int y) const;
  Vec2 CellCenter(int x, int y) const;
  // The cell's point nearest to `p`, kept a hair inside the cell.
  Vec2 ClampIntoCell(Vec2 p, int cell) const;
  void CellOf(Vec2 p, int& x, int& y) const;
  CellBox BoxOf(const engine::Rect& bounds) const;
  bool Overlaps(const Obstacle& o, int x, int y) const;
  void MarkDirty(CellBox box);
  // Labels the connected areas when a scan has changed cells since they were last labelled.
  void LabelRegions();
  // The walkable cell nearest to `p`, within `region` unless it is 0; -1 when there is none.
  int NearestCell(Vec2 p, int region) const;
  bool LineOfSightClean(Vec2 a, Vec2 b) const;
  // A* from cell to cell of one region; fills cells_ from start to goal.
  void SearchCells(int start, int goal);

  engine::Rect area_{0, 0, 0, 0};
  float cellSize_ = 1;
  int columns_ = 0;
  int rows_ = 0;
  std::vector<uint8_t> walkable_;
  std::vector<uint8_t> direct_;  // set blocked directly
  std::vector<int> region_;      // connected walkable areas, from 1; 0 for blocked cells
  bool regionsStale_ = false;
  std::vector<Obstacle> obstacles_;
  ObstacleId nextId_ = 1;
  CellBox dirty_{0, 0, -1, -1};
  uint64_t version_ = 1;

  // Search state, kept between searches; a node belongs to the current search when its stamp matches.
  struct Node {
    float g;
    int parent;
    uint32_t stamp;
    bool closed;
  };
  struct Frontier {
    float f;
    float h;
    int cell;
  };
  std::vector<Node> nodes_;
  std::vector<Frontier> heap_;
  std::vector<int> cells_;
  std::vector<Vec2> points_;
  std::vector<int> flood_;
  std::vector<uint8_t> staging_;
  uint32_t stamp_ = 0;
};

}  // namespace engine
