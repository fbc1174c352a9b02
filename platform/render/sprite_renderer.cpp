/*
 * Draws a sprite as one quad, or as a three by three grid when sliced, cut to an optional clip
 * rectangle. Draw lays out the cells in local units from LocalRect, mirrors them about the pivot,
 * clips and transforms each one, and gathers the triangles in the shared mesh. That mesh is
 * submitted for the tinted sprite and again, recoloured and remapped, for the flash. Bounds starts
 * from the same LocalRect.
 */
#include "platform/render/sprite_renderer.h"

#include <algorithm>
#include <vector>

#include "platform/render/mesh_builder.h"
#include "platform/render/sprites.h"
#include "platform/scene/transform.h"

namespace engine {

namespace {
struct Corner {
  Vec2 position;
  Vec2 uv;
};

// Polygons of the quad being clipped, reused from draw to draw.
std::vector<Corner>& Polygon() {
  static auto* polygon = new std::vector<Corner>;
  return *polygon;
}
std::vector<Corner>& ClipTemp() {
  static auto* temp = new std::vector<Corner>;
  return *temp;
}

// Keeps the part of a convex polygon on the inner side of one rectangle edge.
void ClipEdge(const std::vector<Corner>& in, std::vector<Corner>& out, int axis, float limit,
              bool keepBelow) {
  // The two vectors must be different ones, since the output is cleared before the input is read.
  out.clear();
  if (in.empty()) return;
  auto inside = [&](const Corner& c) {
    return keepBelow ? c.position[axis] <= limit : c.position[axis] >= limit;
  };
  for (size_t i = 0; i < in.size(); ++i) {
    const Corner& a = in[i];
    const Corner& b = in[(i + 1) % in.size()];
    bool ina = inside(a), inb = inside(b);
    if (ina) out.push_back(a);
    if (ina != inb) {
      // One end is inside and the other is not, so they differ along the axis and the divisor is
      // not zero. Cutting 0 to 4 at 1 gives t = 0.25, and the uv moves a quarter of the way too.
      float t = (limit - a.position[axis]) / (b.position[axis] - a.position[axis]);
      out.push_back({a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t});
    }
  }
}

void ClipToRect(std::vector<Corner>& polygon, std::vector<Corner>& temp, engine::Rect r) {
  // Four passes swap the two buffers, so the result ends up in polygon; an odd number would leave
  // it in temp. A polygon wholly outside comes out empty.
  ClipEdge(polygon, temp, 0, r.x, false);
  ClipEdge(temp, polygon, 0, r.XMax(), true);
  ClipEdge(polygon, temp, 1, r.y, false);
  ClipEdge(temp, polygon, 1, r.YMax(), true);
}

// Splits a span into start border, middle and end border, shrinking both borders alike when they do not fit.
void Slices(float start, float length, float borderStart, float borderEnd, float out[4]) {
  float total = borderStart + borderEnd;
  // Borders of 15 and 5 in a length of 10 shrink by 0.5 to 7.5 and 2.5; the middle is then empty
  // and Draw skips it.
  float shrink = total > length && total > 0 ? length / total : 1;
  out[0] = start;
  out[1] = start + borderStart * shrink;
  out[2] = start + length - borderEnd * shrink;
  out[3] = start + length;
}
}  // namespace

engine::Rect SpriteRenderer::LocalRect() const {
  if (!sprite_) return {};
  // A simple sprite 200 pixels wide at 100 pixels per unit is 2 units wide; with a pivot of 0.5
  // its left edge lies at -1.
  Vec2 size = drawMode_ == SpriteDrawMode::Sliced ? size_ : sprite_->size / sprite_->pixelsPerUnit;
  return {-sprite_->pivot.x * size.x, -sprite_->pivot.y * size.y, size.x, size.y};
}

engine::Rect SpriteRenderer::Bounds() const {
  if (!sprite_) return {};
  engine::Rect local = LocalRect();
  const Affine2& m = GetTransform().LocalToWorld();
  Vec2 p[4] = {m.Apply({local.x, local.y}), m.Apply({local.x, local.YMax()}),
               m.Apply({local.XMax(), local.YMax()}), m.Apply({local.XMax(), local.y})};
  Vec2 lo = glm::min(glm::min(p[0], p[1]), glm::min(p[2], p[3]));
  Vec2 hi = glm::max(glm::max(p[0], p[1]), glm::max(p[2], p[3]));
  engine::Rect bounds{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  if (clip_ && clipSpace_ == ClipSpace::World) bounds = bounds.Intersect(*clip_);
  // Never empty: an empty rect would mean "always draw".
  if (bounds.width <= 0 && bounds.height <= 0) bounds.width = 1e-6f;
  return bounds;
}

void SpriteRenderer::Draw(render::Painter& painter, const Camera&) {
  if (!sprite_) return;
  bool drawBase = color_.a > 0;
  Color flash = flashColor_.WithAlpha(flashColor_.a * std::clamp(flashAmount_, 0.0f, 1.0f));
  bool drawFlash = flash.a > 0;
  if (!drawBase && !drawFlash) return;

  engine::Rect local = LocalRect();
  engine::Rect uv = sprite_->uv;
  float xs[4], ys[4], us[4], vs[4];
  int cells = 1;
  if (drawMode_ == SpriteDrawMode::Sliced) {
    cells = 3;
    float ppu = sprite_->pixelsPerUnit;
    const Vec4& b = sprite_->border;  // left, bottom, right, top in pixels
    Slices(local.x, local.width, b.x / ppu, b.z / ppu, xs);
    Slices(local.y, local.height, b.y / ppu, b.w / ppu, ys);
    Vec2 px = sprite_->size;
    float bu[4], bv[4];
    // Texture cuts come from the sprite's own pixel size: at 100 pixels wide, a left border of 20
    // ends at a fifth of the uv width, however far the middle is stretched.
    Slices(0, px.x, b.x, b.z, bu);
    Slices(0, px.y, b.y, b.w, bv);
    for (int i = 0; i < 4; ++i) {
      us[i] = uv.x + (px.x > 0 ? bu[i] / px.x : 0) * uv.width;
      // Local y grows upward while v grows downward.
      vs[i] = uv.YMax() - (px.y > 0 ? bv[i] / px.y : 0) * uv.height;
    }
  } else {
    xs[0] = local.x, xs[1] = local.XMax();
    ys[0] = local.y, ys[1] = local.YMax();
    us[0] = uv.x, us[1] = uv.XMax();
    vs[0] = uv.YMax(), vs[1] = uv.y;
  }

  render::MeshBuilder& mesh = render::MeshBuilder::Shared();
  mesh.Clear();
  std::vector<Corner>& polygon = Polygon();
  const Affine2& toWorld = GetTransform().LocalToWorld();
  Vec2 flip{flipX_ ? -1.0f : 1.0f, flipY_ ? -1.0f : 1.0f};
  uint32_t base = color_.Packed();
  for (int j = 0; j < cells; ++j) {
    if (ys[j + 1] <= ys[j]) continue;
    for (int i = 0; i < cells; ++i) {
      if (xs[i + 1] <= xs[i]) continue;
      polygon.clear();
      polygon.push_back({{xs[i], ys[j]}, {us[i], vs[j]}});
      polygon.push_back({{xs[i], ys[j + 1]}, {us[i], vs[j + 1]}});
      polygon.push_back({{xs[i + 1], ys[j + 1]}, {us[i + 1], vs[j + 1]}});
      polygon.push_back({{xs[i + 1], ys[j]}, {us[i + 1], vs[j]}});
      for (Corner& c : polygon) c.position *= flip;
      // Clipping after the flip keeps a local clip from being mirrored with the sprite.
      if (clip_ && clipSpace_ == ClipSpace::Local) ClipToRect(polygon, ClipTemp(), *clip_);
      for (Corner& c : polygon) c.position = toWorld.Apply(c.position);
      if (clip_ && clipSpace_ == ClipSpace::World) ClipToRect(polygon, ClipTemp(), *clip_);
      if (polygon.size() < 3) continue;
      int first = mesh.VertexCount();
      for (const Corner& c : polygon) mesh.AddVertex(c.position, c.uv, base);
      // The clipped polygon stays convex, so a fan from its first vertex covers it; five corners
      // give three triangles.
      for (int k = 1; k + 1 < static_cast<int>(polygon.size()); ++k)
        mesh.AddTriangle(first, first + k, first + k + 1);
    }
  }
  if (mesh.Empty()) return;
  if (drawBase) mesh.Submit(painter, sprite_->texture, render::BlendMode::Alpha);
  if (drawFlash) {
    if (silhouetteOf_ != sprite_) {
      silhouetteOf_ = sprite_;
      silhouette_ = render::Sprites::Silhouette(sprite_);
    }
    // Recolouring comes after the base is submitted, since both passes use the same vertices.
    mesh.SetColor(flash.Packed());
    mesh.MapUv(sprite_->uv, silhouette_->uv);
    mesh.Submit(painter, silhouette_->texture, render::BlendMode::Additive);
  }
}

}  // namespace engine
