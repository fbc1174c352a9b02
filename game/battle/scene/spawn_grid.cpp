/*
 * Lays out spawn points as cell centres filtered by the caller's placement rule, shuffles them and
 * deals them out in a cycle. Next lays the grid itself when there are no points; otherwise it
 * keeps the existing points, whatever area and center it is given, until Generate is called again.
 */
#include "game/battle/scene/spawn_grid.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/list_collection_extension.h"
#include "platform/base/random.h"

namespace Games {

using engine::Vec2;
using engine::Vec3;

Vec2 SpawnArea::CellSize() const {
  const int columns = std::max(divisions.x, 1);
  const int rows = std::max(divisions.y, 1);
  return {size.x / static_cast<float>(columns), size.y / static_cast<float>(rows)};
}

void SpawnGrid::Generate(const SpawnArea& area, Vec3 center, const Placement& place) {
  _points.clear();
  const int columns = std::max(area.divisions.x, 1);
  const int rows = std::max(area.divisions.y, 1);
  const Vec2 cell = area.CellSize();
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) {
      // The offset of the cell's centre from the spawner. With the default 8 x 8 area and 4 x 4
      // cells, x and y each take -3, -1, 1 and 3; the rows at -3 and -1 are dropped, leaving up to
      // 8 points.
      const Vec2 offset(-area.size.x / 2 + (j + 0.5f) * cell.x, -area.size.y / 2 + (i + 0.5f) * cell.y);
      if (offset.y < 0 || glm::length(offset) < area.radiusMin) continue;
      if (const std::optional<Vec2> point = place(Vec2(center) + offset))
        _points.push_back(Vec3(*point, center.z));
    }
  }
  Korvex::Core::ListCollectionExtension::Shuffle(_points);
}

Vec3 SpawnGrid::Next(const SpawnArea& area, Vec3 center, const Placement& place) {
  if (_points.empty()) Generate(area, center, place);
  if (_points.empty()) return center + Vec3(0, area.size.y * 0.25f, 0);
  // Wraps around, so points repeat once all are used: with 8 points, a _next of 9 gives index 1.
  const Vec3 point = _points[_next % static_cast<int>(_points.size())];
  ++_next;
  const Vec2 cell = area.CellSize();
  Vec2 scattered(point);
  scattered.x += engine::Random::Range(-cell.x / 2, cell.x / 2);
  scattered.y += engine::Random::Range(-cell.y / 2, cell.y / 2);
  scattered.y = std::max(scattered.y, center.y);
  if (const std::optional<Vec2> placed = place(scattered)) return Vec3(*placed, point.z);
  return point;
}

}  // namespace Games
