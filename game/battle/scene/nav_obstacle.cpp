/*
 * Keeps one shape registered with the active navigation grid, checking every frame whether it has
 * to be registered again.
 */
#include "game/battle/scene/nav_obstacle.h"

#include "platform/scene/transform.h"

namespace Games {

void NavObstacle::OnEnable() { Register(); }

void NavObstacle::OnDisable() { Unregister(); }

void NavObstacle::LateUpdate() {
  const engine::Vec2 at(GetTransform().Position());
  // Covers an obstacle enabled before any grid existed, one that moved, and a change of the active
  // grid.
  if (!_id || at != _registeredAt || _grid.Get() != engine::NavGrid::Active()) {
    Unregister();
    Register();
  }
}

void NavObstacle::Register() {
  engine::NavGrid* grid = engine::NavGrid::Active();
  if (!grid) return;
  _grid = grid;
  _registeredAt = engine::Vec2(GetTransform().Position());
  // The rectangle is given by its lower corner: size (2, 1) centred on (5, 3) starts at (4, 2.5).
  if (radius > 0)
    _id = grid->AddCircle(_registeredAt, radius);
  else
    _id = grid->AddRect(
        engine::Rect{_registeredAt.x - size.x / 2, _registeredAt.y - size.y / 2, size.x, size.y});
}

void NavObstacle::Unregister() {
  // Removed from the grid that issued the id, which may no longer be the active one.
  if (engine::NavGrid* grid = _grid.Get(); grid && _id) grid->RemoveObstacle(*_id);
  _id.reset();
  _grid.Reset();
}

}  // namespace Games
