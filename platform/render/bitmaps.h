// Bitmaps made in code rather than drawn: solid fills, the soft dot of particles, and gradients.
#pragma once

#include "platform/base/math.h"
#include "platform/render/backend.h"

namespace engine::render {

class Bitmaps {
 public:
  static Bitmap Solid(int width, int height, Color color);
  // A white disc whose alpha falls smoothly from 1 at the centre to 0 at the rim.
  static Bitmap SoftCircle(int diameter);
  // From `start` to `end`: left to right, or bottom to top when vertical.
  static Bitmap Gradient(int width, int height, Color start, Color end, bool vertical);
};

}  // namespace engine::render
