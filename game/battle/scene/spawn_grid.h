// The spawn points of a fight: a shuffled grid over the upper half of a rectangle around the spawner, one
// point a cell, handed out in turn with a scatter inside its cell. Both the campaign and the dungeons lay
// their enemies out this way; they differ only in where a unit may stand.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/base/math.h"

namespace Games {

struct SpawnArea {
  engine::Vec2 size{8, 8};
  // Columns (x) and rows (y); fewer than one counts as one.
  glm::ivec2 divisions{4, 4};
  // Cells whose centre lies closer than this to the spawner stay empty.
  float radiusMin = 1;

  engine::Vec2 CellSize() const;
};

class SpawnGrid {
 public:
  // Moves a point to where a unit may stand, or refuses it.
  using Placement = std::function<std::optional<engine::Vec2>(engine::Vec2 point)>;

  const std::vector<engine::Vec3>& Points() const { return _points; }

  // Lays a new grid around `center`, keeping the cells that `place` accepts, in a shuffled order.
  void Generate(const SpawnArea& area, engine::Vec3 center, const Placement& place);
  // The next point, scattered inside its cell and kept at or above the spawner; a scattered point that
  // `place` refuses falls back to the cell's own point. Without any point, a quarter of the rectangle above
  // the spawner.
  engine::Vec3 Next(const SpawnArea& area, engine::Vec3 center, const Placement& place);

 private:
  std::vector<engine::Vec3> _points;
  // Only grows: each wave continues through the points where the previous one stopped.
  int _next = 0;
};

}  // namespace Games
