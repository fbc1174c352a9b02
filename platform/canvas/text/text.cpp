#include "platform/canvas/text/text.h"

#include <cmath>

#include "platform/scene/rect_transform.h"

namespace engine {

void Text::Paint(CanvasPaint& paint) {
  RectTransform* rect = Rect();
  if (!rect || Value().empty()) return;
  render::Painter& painter = paint.painter;
  Affine2 canvasToDevice = painter.GetTransform();
  Affine2 localToDevice = canvasToDevice * rect->LocalToWorld();
  float pixelsPerUnit =
      std::sqrt(std::fabs(localToDevice.a * localToDevice.d - localToDevice.b * localToDevice.c));
  if (!(pixelsPerUnit > 0)) return;
  const render::TextMesh& mesh = MeshIn(rect->LocalRect(), pixelsPerUnit);
  painter.SetTransform(localToDevice);
  mesh.Paint(painter, GetColor(), OutlineColor(), paint.alpha);
  painter.SetTransform(canvasToDevice);
}

Vec2 Text::PreferredSize() const {
  RectTransform* rect = Rect();
  return PreferredSizeAt(rect ? rect->Size().x : 0);
}

const render::TextLayout& Text::Layout() const {
  RectTransform* rect = Rect();
  return LayoutIn(rect ? rect->LocalRect() : engine::Rect{});
}

}  // namespace engine
