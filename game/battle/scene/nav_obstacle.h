// A shape that blocks the active navigation grid while its object is enabled: a rectangle of `size` or,
// when `radius` is above 0, a circle, centred on the object. A moved object moves its shape with it.
#pragma once

#include <optional>

#include "platform/base/math.h"
#include "platform/navigation/nav_grid.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Games {

class NavObstacle : public engine::Component {
 public:
  engine::Vec2 size{1, 1};
  float radius = 0;

  // The grid it blocks now, or null.
  engine::NavGrid* Grid() const { return _grid.Get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Register();
  void Unregister();

  engine::Ref<engine::NavGrid> _grid;
  std::optional<engine::NavGrid::ObstacleId> _id;
  engine::Vec2 _registeredAt{0, 0};
};

}  // namespace Games
