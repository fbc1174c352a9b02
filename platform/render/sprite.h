// A sprite: a rectangle of an atlas page with its pixel size, nine-slice borders and pivot.
// Sprites live for the whole process; code holds them as `const Sprite*`.
#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/render/backend.h"

namespace engine::render {

struct Sprite {
  std::string id;
  TextureId texture = 0;
  Rect uv{0, 0, 1, 1};      // in the texture, 0..1, v down
  Vec2 size{0, 0};          // pixels; canvas units at scale 1
  Vec4 border{0, 0, 0, 0};  // nine-slice insets in pixels: left, bottom, right, top
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;  // world units = pixels / pixelsPerUnit
};

}  // namespace engine::render
