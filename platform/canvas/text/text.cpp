/*
 * Connects the text block's layout to the canvas: each call passes the current rect to the block,
 * which lays out in it, and a changed layout marks the object dirty for its layout group. Without
 * a rect, measuring falls back to width 0 or an empty rectangle.
 */
#include "platform/canvas/text/text.h"

#include <cmath>

#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"

namespace engine {

void Text::Paint(CanvasPaint& paint) {
  RectTransform* rect = Rect();
  if (!rect || Value().empty()) return;
  render::Painter& painter = paint.painter;
  Affine2 canvasToDevice = painter.GetTransform();
  Affine2 localToDevice = canvasToDevice * rect->LocalToWorld();
  // The root of the determinant's size is the mean scale: 2 on both axes gives 4, hence 2. The
  // negated test below also stops NaN.
  float pixelsPerUnit =
      std::sqrt(std::fabs(localToDevice.a * localToDevice.d - localToDevice.b * localToDevice.c));
  if (!(pixelsPerUnit > 0)) return;
  const render::TextMesh& mesh = MeshIn(rect->LocalRect(), pixelsPerUnit);
  painter.SetTransform(localToDevice);
  mesh.Paint(painter, PaintColor(paint), OutlineColor(), 1);
  // Later drawing with the same painter expects the canvas transform.
  painter.SetTransform(canvasToDevice);
}

Vec2 Text::PreferredSize() const {
  RectTransform* rect = Rect();
  return PreferredSizeAt(rect ? rect->Size().x : 0);
}

LayoutSizes Text::LayoutSize(int axis) const { return {0, PreferredSize()[axis], -1}; }

const render::TextLayout& Text::Layout() const {
  RectTransform* rect = Rect();
  return LayoutIn(rect ? rect->LocalRect() : engine::Rect{});
}

void Text::SetText(std::string_view utf8) {
  SetRichText(false);
  SetValue(utf8);
}

float Text::CaretX(int charIndex) {
  RectTransform* rect = Rect();
  return CaretXIn(rect ? rect->LocalRect() : engine::Rect{}, charIndex);
}

void Text::LayoutChanged() { engine::Layout::MarkDirty(Owner()); }

}  // namespace engine
