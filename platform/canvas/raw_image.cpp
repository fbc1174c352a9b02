#include "platform/canvas/raw_image.h"

#include "platform/scene/rect_transform.h"

namespace engine {

bool RawImage::LocalToViewport(Vec2 local, Vec2& viewport) const {
  RectTransform* rect = Rect();
  if (!rect) return false;
  engine::Rect r = rect->LocalRect();
  if (r.width <= 0 || r.height <= 0) return false;
  float u = (local.x - r.x) / r.width, v = (local.y - r.y) / r.height;
  viewport = {uvRect_.x + u * uvRect_.width, uvRect_.y + v * uvRect_.height};
  return true;
}

void RawImage::Paint(CanvasPaint& paint) {
  RectTransform* rect = Rect();
  if (!rect) return;
  Vec2 corners[4];
  rect->WorldCorners(corners);
  // The painter's uv rectangle is v down with its origin at the top; the viewport's y runs up.
  engine::Rect uv{uvRect_.x, 1 - uvRect_.YMax(), uvRect_.width, uvRect_.height};
  Color color = PaintColor(paint);
  paint.painter.Quad(texture_, corners, uv, color);
}

}  // namespace engine
