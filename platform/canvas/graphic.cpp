/*
 * Supplies the default hit test, which fails for a graphic without a rectangle.
 */
#include "platform/canvas/graphic.h"

#include "platform/scene/rect_transform.h"

namespace engine {

bool Graphic::Hit(Vec2 canvasPoint) const {
  RectTransform* rect = Rect();
  return rect && rect->ContainsWorldPoint(canvasPoint);
}

}  // namespace engine
