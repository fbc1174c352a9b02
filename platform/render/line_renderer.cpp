/*
 * Turns a polyline into a textured ribbon of triangles. Draw brings the points to world space,
 * colours each by its distance along the line and gathers them in the shared StripPoints;
 * DrawStrip then sets two vertices at every point, joins neighbouring pairs with two triangles and
 * submits the shared mesh. Both shared buffers are cleared before use, so one strip must be
 * finished before the next begins.
 */
#include "platform/render/line_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/mesh_builder.h"
#include "platform/render/sprites.h"
#include "platform/scene/transform.h"

namespace engine {

namespace {
Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }

// Points no more than 1e-6 apart give no usable direction, so the fallback is returned instead of
// dividing by almost nothing.
Vec2 Direction(Vec2 from, Vec2 to, Vec2 fallback) {
  Vec2 d = to - from;
  float len = std::sqrt(d.x * d.x + d.y * d.y);
  return len > 1e-6f ? d / len : fallback;
}

engine::Rect PointBounds(std::span<const Vec2> points, float pad) {
  if (points.empty()) return {};
  Vec2 lo = points[0], hi = points[0];
  for (Vec2 p : points) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo.x - pad, lo.y - pad, hi.x - lo.x + 2 * pad, hi.y - lo.y + 2 * pad};
}
}  // namespace

void LineRenderer::SetPoint(size_t index, Vec2 point) {
  // New slots are filled with this point: setting index 4 on a line of two makes points 2, 3 and 4
  // equal, with no stray corner at the origin.
  if (index >= points_.size()) points_.resize(index + 1, point);
  points_[index] = point;
}

void StripPoints::Clear() {
  points.clear();
  widths.clear();
  colors.clear();
}

void StripPoints::Add(Vec2 point, float width, Color color) {
  points.push_back(point);
  widths.push_back(width);
  colors.push_back(color);
}

StripPoints& StripPoints::Shared() {
  static StripPoints* shared = new StripPoints;
  return *shared;
}

void LineRenderer::Draw(render::Painter& painter, const Camera&) {
  if (points_.size() < 2) return;
  const Affine2& toWorld = GetTransform().LocalToWorld();
  auto at = [&](size_t i) { return worldSpace_ ? points_[i] : toWorld.Apply(points_[i]); };
  float total = 0;
  for (size_t i = 1; i < points_.size(); ++i) total += glm::distance(at(i - 1), at(i));
  StripPoints& strip = StripPoints::Shared();
  strip.Clear();
  float along = 0;
  for (size_t i = 0; i < points_.size(); ++i) {
    if (i > 0) along += glm::distance(at(i - 1), at(i));
    // With points at x 0, 1 and 4, the middle one takes the gradient at 1 / 4 = 0.25. A line of no
    // length takes the colour at 0.
    strip.Add(at(i), width_, gradient_.Evaluate(total > 0 ? along / total : 0));
  }
  DrawStrip(painter, sprite_, strip);
}

engine::Rect LineRenderer::Bounds() const {
  if (points_.empty()) return {};
  engine::Rect local = PointBounds(points_, width_ * 0.5f);
  if (worldSpace_) return local;
  const Affine2& m = GetTransform().LocalToWorld();
  // Rotation can make any corner the outermost one, so all four are measured.
  Vec2 corners[4] = {m.Apply(local.Min()), m.Apply({local.x, local.YMax()}), m.Apply(local.Max()),
                     m.Apply({local.XMax(), local.y})};
  return PointBounds(corners, 0);
}

void LineRenderer::DrawStrip(render::Painter& painter, const render::Sprite* sprite,
                             const StripPoints& strip) {
  const std::vector<Vec2>& points = strip.points;
  const std::vector<float>& widths = strip.widths;
  const std::vector<Color>& colors = strip.colors;
  size_t n = points.size();
  if (n < 2 || widths.size() != n || colors.size() != n) return;
  if (!sprite) sprite = render::Sprites::White();
  render::MeshBuilder& mesh = render::MeshBuilder::Shared();
  mesh.Clear();

  float total = 0;
  for (size_t i = 1; i < n; ++i) {
    Vec2 d = points[i] - points[i - 1];
    total += std::sqrt(d.x * d.x + d.y * d.y);
  }
  engine::Rect uv = sprite->uv;
  Vec2 previous = Direction(points[0], points[1], {1, 0});
  float along = 0;
  for (size_t i = 0; i < n; ++i) {
    // A repeated point has no direction of its own and inherits the last one, so the strip does
    // not twist there.
    Vec2 in =
        i > 0 ? Direction(points[i - 1], points[i], previous) : Direction(points[0], points[1], previous);
    Vec2 out = i + 1 < n ? Direction(points[i], points[i + 1], in) : in;
    previous = out;
    // When the line turns straight back, in and out cancel to zero and the incoming direction is
    // used.
    Vec2 tangent = Direction({0, 0}, in + out, in);
    Vec2 normal = Perpendicular(tangent);
    // Mitre: keep the strip's edges parallel to both segments, bounded at sharp turns.
    float cosHalf = std::max(glm::dot(normal, Perpendicular(in)), 0.5f);
    // At a right-angle turn cosHalf is about 0.707, so a width of 2 gives an offset of about 1.41.
    // The floor of 0.5 keeps the offset within one full width.
    Vec2 offset = normal * (widths[i] * 0.5f / cosHalf);
    if (i > 0) {
      Vec2 d = points[i] - points[i - 1];
      along += std::sqrt(d.x * d.x + d.y * d.y);
    }
    float u = uv.x + (total > 0 ? along / total : 0) * uv.width;
    uint32_t color = colors[i].Packed();
    int left = mesh.AddVertex(points[i] + offset, {u, uv.y}, color);
    mesh.AddVertex(points[i] - offset, {u, uv.YMax()}, color);
    if (i > 0) {
      // left - 2 and left - 1 are the pair of the point before, so the two triangles fill the
      // segment between the pairs.
      mesh.AddTriangle(left - 2, left - 1, left);
      mesh.AddTriangle(left - 1, left + 1, left);
    }
  }
  mesh.Submit(painter, sprite->texture);
}

}  // namespace engine
