/*
 * Fits a rectangle's anchors to the screen's safe area, optionally narrowed to a maximum aspect
 * ratio. Apply stores the screen values it used, and LateUpdate applies again when they differ.
 */
#include "platform/canvas/safe_area.h"

#include <algorithm>

#include "platform/canvas/screen.h"
#include "platform/scene/rect_transform.h"

namespace engine {

void SafeArea::Apply() {
  RectTransform* rect = Rect();
  if (!rect) return;
  width_ = Screen::Width();
  height_ = Screen::Height();
  area_ = Screen::SafeArea();
  float w = static_cast<float>(width_), h = static_cast<float>(height_);
  float left = area_.x, right = area_.XMax();
  if (maxAspect_ > 0 && right - left > h * maxAspect_) {
    // Narrows evenly about the centre: for height 1000, aspect 2 and an area from 0 to 2400, the
    // edges become 200 and 2200.
    const float centre = (left + right) * 0.5f;
    left = centre - h * maxAspect_ * 0.5f;
    right = centre + h * maxAspect_ * 0.5f;
  }
  // The safe area is in window pixels with y down; anchors run up from the bottom.
  Vec2 min{left / w, includeBottom_ ? 0 : 1 - area_.YMax() / h};
  // A top inset of 100 in a height of 1000 gives 0.9.
  Vec2 max{right / w, includeTop_ ? 1 : 1 - area_.y / h};
  if (rect->AnchorMin() != min || rect->AnchorMax() != max) rect->SetAnchors(min, max);
}

void SafeArea::LateUpdate() {
  if (Screen::Width() != width_ || Screen::Height() != height_ || Screen::SafeArea() != area_) Apply();
}

}  // namespace engine
