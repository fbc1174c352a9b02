// Data that a template carries for building copies of a view: the objects to fill, whether the source's
// own drawing is switched off, and the sprite they take. The game itself reads none of it.
#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace Games {

class ViewGenerator : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> Targets;
  bool DisableSourceRenderer = true;
  const engine::render::Sprite* sprite = nullptr;
};

}  // namespace Games
