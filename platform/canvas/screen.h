// The window as the canvas sees it: its size in device pixels and the part of it that is safe from
// notches and rounded corners. The window layer sets both; tests set them directly.
#pragma once

#include "platform/base/math.h"

namespace engine {

class Screen {
 public:
  static int Width() { return width_; }
  static int Height() { return height_; }
  // Also resets the safe area to the whole screen.
  static void SetSize(int width, int height);
  // Device pixels, origin top left, y down, like pointer positions.
  static Rect SafeArea() { return safeArea_; }
  static void SetSafeArea(Rect area) { safeArea_ = area; }

 private:
  static inline int width_ = 1080;
  static inline int height_ = 1920;
  static inline Rect safeArea_{0, 0, 1080, 1920};
};

}  // namespace engine
