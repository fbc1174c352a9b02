#include "platform/render/line_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/sprites.h"
#include "platform/scene/transform.h"

namespace engine {

namespace {
struct Scratch {
  std::vector<Vec2> world;
  std::vector<float> widths;
  std::vector<Color> colors;
  std::vector<float> lengths;
  std::vector<Vec2> positions;
  std::vector<Vec2> uvs;
  std::vector<uint32_t> packed;
  std::vector<int> indices;
};

Scratch& S() {
  static Scratch* s = new Scratch;
  return *s;
}

Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }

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
  if (index >= points_.size()) points_.resize(index + 1, point);
  points_[index] = point;
}

void LineRenderer::Draw(render::Painter& painter, const Camera&) {
  if (points_.size() < 2) return;
  Scratch& s = S();
  // The strip drawer uses the same scratch for its own buffers, so gather the inputs in separate vectors.
  s.world.clear();
  const Affine2& toWorld = GetTransform().LocalToWorld();
  for (Vec2 p : points_) s.world.push_back(worldSpace_ ? p : toWorld.Apply(p));
  s.lengths.assign(1, 0.0f);
  for (size_t i = 1; i < s.world.size(); ++i) {
    Vec2 d = s.world[i] - s.world[i - 1];
    s.lengths.push_back(s.lengths.back() + std::sqrt(d.x * d.x + d.y * d.y));
  }
  float total = s.lengths.back();
  s.widths.assign(s.world.size(), width_);
  s.colors.clear();
  for (size_t i = 0; i < s.world.size(); ++i)
    s.colors.push_back(gradient_.Evaluate(total > 0 ? s.lengths[i] / total : 0));
  DrawStrip(painter, sprite_, s.world, s.widths, s.colors);
}

engine::Rect LineRenderer::Bounds() const {
  if (points_.empty()) return {};
  engine::Rect local = PointBounds(points_, width_ * 0.5f);
  if (worldSpace_) return local;
  const Affine2& m = GetTransform().LocalToWorld();
  Vec2 corners[4] = {m.Apply(local.Min()), m.Apply({local.x, local.YMax()}), m.Apply(local.Max()),
                     m.Apply({local.XMax(), local.y})};
  return PointBounds(corners, 0);
}

void LineRenderer::DrawStrip(render::Painter& painter, const render::Sprite* sprite,
                             std::span<const Vec2> points, std::span<const float> widths,
                             std::span<const Color> colors) {
  size_t n = points.size();
  if (n < 2 || widths.size() != n || colors.size() != n) return;
  if (!sprite) sprite = render::Sprites::White();
  Scratch& s = S();
  s.positions.clear();
  s.uvs.clear();
  s.packed.clear();
  s.indices.clear();

  float total = 0;
  for (size_t i = 1; i < n; ++i) {
    Vec2 d = points[i] - points[i - 1];
    total += std::sqrt(d.x * d.x + d.y * d.y);
  }
  engine::Rect uv = sprite->uv;
  Vec2 previous = Direction(points[0], points[1], {1, 0});
  float along = 0;
  for (size_t i = 0; i < n; ++i) {
    Vec2 in =
        i > 0 ? Direction(points[i - 1], points[i], previous) : Direction(points[0], points[1], previous);
    Vec2 out = i + 1 < n ? Direction(points[i], points[i + 1], in) : in;
    previous = out;
    Vec2 tangent = Direction({0, 0}, in + out, in);
    Vec2 normal = Perpendicular(tangent);
    // Mitre: keep the strip's edges parallel to both segments, bounded at sharp turns.
    float cosHalf = std::max(glm::dot(normal, Perpendicular(in)), 0.5f);
    Vec2 offset = normal * (widths[i] * 0.5f / cosHalf);
    if (i > 0) {
      Vec2 d = points[i] - points[i - 1];
      along += std::sqrt(d.x * d.x + d.y * d.y);
    }
    float u = uv.x + (total > 0 ? along / total : 0) * uv.width;
    uint32_t color = colors[i].Packed();
    s.positions.push_back(points[i] + offset);
    s.uvs.push_back({u, uv.y});
    s.packed.push_back(color);
    s.positions.push_back(points[i] - offset);
    s.uvs.push_back({u, uv.YMax()});
    s.packed.push_back(color);
    if (i > 0) {
      int b = static_cast<int>(2 * i);
      for (int k : {b - 2, b - 1, b, b - 1, b + 1, b}) s.indices.push_back(k);
    }
  }
  painter.Triangles(sprite->texture, s.positions, s.uvs, s.packed, s.indices);
}

}  // namespace engine
