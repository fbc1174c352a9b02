// One obstacle layout of the campaign battlefield, dressed in the map's obstacle sprite. Its obstacles
// carry NavObstacle shapes, so the navigation grid follows the layout at its next scan.
#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Games {

class GeneratedObstacle : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SpriteRenderer>> ObstacleViews;

  void Init(const engine::render::Sprite* view);
};

}  // namespace Games
