// The two building steps every battle template here uses: a named point under a parent, and a sprite on an
// object at a draw order (no sprite for an empty id, for worn pieces that take their item's later).
#pragma once

#include <string>
#include <string_view>

#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"
#include "platform/scene/object.h"

namespace scenes::battle {

inline engine::Object& Point(engine::Object& parent, std::string name, engine::Vec2 at) {
  engine::Object& point = engine::Object::Create(std::move(name), &parent);
  point.GetTransform().SetLocalPosition(at);
  return point;
}

inline engine::SpriteRenderer& Sprite(engine::Object& object, std::string_view id, int order) {
  auto& renderer = object.Add<engine::SpriteRenderer>();
  if (!id.empty()) renderer.SetSprite(engine::render::Sprites::Get(id));
  renderer.SetSortingOrder(order);
  return renderer;
}

}  // namespace scenes::battle
