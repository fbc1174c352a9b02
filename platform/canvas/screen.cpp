/*
 * Records a new window size, raising a zero or negative width or height to 1.
 */
#include "platform/canvas/screen.h"

#include <algorithm>

namespace engine {

void Screen::SetSize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  safeArea_ = {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
}

}  // namespace engine
