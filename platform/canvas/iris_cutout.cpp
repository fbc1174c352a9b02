/*
 * Draws a cover with an elliptical hole and lets pointer hits pass through that hole. Mesh()
 * rebuilds the geometry on each call and Paint() clips it to the rectangle. Hit() tests the
 * ellipse by formula rather than by triangles, so a change to the hole's shape must be made in
 * both.
 */
#include "platform/canvas/iris_cutout.h"

#include <cmath>

#include "platform/scene/rect_transform.h"

namespace engine {

const ImageMesh& IrisCutout::Mesh() {
  mesh_.Clear();
  RectTransform* rect = Rect();
  if (!rect) return mesh_;
  engine::Rect r = rect->LocalRect();
  Vec2 c = holeCenter_;
  Vec2 radius = holeSize_ * 0.5f;
  Vec2 zero{0, 0};
  auto band = [&](float x0, float y0, float x1, float y1) {
    x0 = std::max(x0, r.x), x1 = std::min(x1, r.XMax());
    y0 = std::max(y0, r.y), y1 = std::min(y1, r.YMax());
    // A band with nothing left after trimming is dropped, as where the hole reaches past the
    // cover's edge.
    if (x1 > x0 && y1 > y0) mesh_.AddQuad({x0, y0}, {x1, y1}, zero, zero);
  };
  // Outside the hole's bounding box: up to four bands. Inside it: for each quarter, a fan from the box's
  // corner over the quarter arc, which the corner sees whole. The painter clips what leaves the cover.
  band(r.x, r.y, c.x - radius.x, r.YMax());
  band(c.x + radius.x, r.y, r.XMax(), r.YMax());
  band(c.x - radius.x, r.y, c.x + radius.x, c.y - radius.y);
  band(c.x - radius.x, c.y + radius.y, c.x + radius.x, r.YMax());
  if (radius.x <= 0 || radius.y <= 0) return mesh_;
  int perQuarter = segments_ / 4;
  for (int q = 0; q < 4; ++q) {
    // Quarters go counter-clockwise from the upper right, matching the angles below.
    Vec2 sign{q == 0 || q == 3 ? 1.0f : -1.0f, q < 2 ? 1.0f : -1.0f};
    int base = static_cast<int>(mesh_.positions.size());
    mesh_.positions.push_back(c + sign * radius);
    for (int i = 0; i <= perQuarter; ++i) {
      float a = (q * 90.0f + 90.0f * i / perQuarter) * kDegToRad;
      mesh_.positions.push_back(c + Vec2{std::cos(a) * radius.x, std::sin(a) * radius.y});
    }
    for (int i = 0; i < perQuarter; ++i)
      mesh_.indices.insert(mesh_.indices.end(), {base, base + 1 + i, base + 2 + i});
  }
  // The fans added positions only, so the texture coordinates are filled up to the same count.
  mesh_.uvs.resize(mesh_.positions.size(), zero);
  return mesh_;
}

void IrisCutout::Paint(CanvasPaint& paint) {
  RectTransform* rect = Rect();
  if (!rect) return;
  Color color = PaintColor(paint);
  paint.painter.PushClip(rect->WorldRect());
  detail::PaintMesh(paint.painter, rect->LocalToWorld(), 0, Mesh(), color);
  paint.painter.PopClip();
}

bool IrisCutout::Hit(Vec2 canvasPoint) const {
  if (!Graphic::Hit(canvasPoint)) return false;
  Vec2 radius = holeSize_ * 0.5f;
  if (radius.x <= 0 || radius.y <= 0) return true;
  // Dividing by the radii turns the ellipse into a unit circle: radii 100 and 50 with offset (60,
  // 30) give 0.36 + 0.36 = 0.72, inside the hole and no hit.
  Vec2 d = (Rect()->InverseTransformPoint(canvasPoint) - holeCenter_) / radius;
  return d.x * d.x + d.y * d.y > 1;
}

}  // namespace engine
