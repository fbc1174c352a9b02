/*
 * Turns a screen size into a canvas scale, or 1 for non-positive sizes.
 */
#include "platform/canvas/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFor(int width, int height) const {
  if (reference_.x <= 0 || reference_.y <= 0 || width <= 0 || height <= 0) return 1;
  float match = std::clamp(match_, 0.0f, 1.0f);
  float logWidth = std::log2(static_cast<float>(width) / reference_.x);
  float logHeight = std::log2(static_cast<float>(height) / reference_.y);
  // Twice the reference width and half its height at match 0.5 give logs 1 and -1, so the scale is
  // 1.
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace engine
