/*
 * Draws a text block under the object's transform and reports its world bounds. Draw derives the
 * pixel density from the combined transform to choose the mesh, and Bounds uses the layout alone.
 */
#include "platform/render/text/world_text.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/transform.h"

namespace engine {

WorldText::WorldText() {
  SetFontSize(0.5f);
  SetWrap(false);
  SetAlignment(TextAlign::Center);
}

void WorldText::Draw(render::Painter& painter, const Camera&) {
  if (Value().empty()) return;
  Affine2 worldToTarget = painter.GetTransform();
  Affine2 localToTarget = worldToTarget * GetTransform().LocalToWorld();
  // The root of the area scale: scales of 2 and 8 give 4. The absolute value keeps mirrored
  // objects visible.
  float pixelsPerUnit =
      std::sqrt(std::fabs(localToTarget.a * localToTarget.d - localToTarget.b * localToTarget.c));
  if (!(pixelsPerUnit > 0)) return;
  const render::TextMesh& mesh = MeshIn(Box(), pixelsPerUnit);
  painter.SetTransform(localToTarget);
  mesh.Paint(painter, color_, OutlineColor(), 1);
  // Restores the painter's transform for whatever is drawn next.
  painter.SetTransform(worldToTarget);
}

engine::Rect WorldText::Bounds() const {
  engine::Rect local = Layout().Bounds();
  if (local.width <= 0 || local.height <= 0) return {};
  const Affine2& toWorld = GetTransform().LocalToWorld();
  // All four corners are needed, because rotation can make any of them the extreme.
  Vec2 corners[4] = {toWorld.Apply(local.Min()), toWorld.Apply({local.x, local.YMax()}),
                     toWorld.Apply(local.Max()), toWorld.Apply({local.XMax(), local.y})};
  Vec2 lo = corners[0], hi = corners[0];
  for (const Vec2& c : corners) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
