/*
 * Reads the clip from the rect transform on each call, caching nothing.
 */
#include "platform/canvas/rect_mask.h"

#include "platform/scene/rect_transform.h"

namespace engine {

Rect RectMask::ClipRect() const {
  RectTransform* rect = Rect();
  return rect ? rect->WorldRect() : engine::Rect{};
}

}  // namespace engine
