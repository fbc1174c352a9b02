// The painter for these tests until the render row's own painter.cpp exists; it compiles to nothing
// once that file is there. It keeps the painter's contract: one batch per run of shapes sharing
// texture, blend and clip, corners in the order bottom left, top left, top right, bottom right.
#if !__has_include("platform/render/painter.cpp")

#include "platform/render/painter.h"

#include <algorithm>

namespace engine::render {

void Painter::BeginPass(TextureId target, int width, int height, Color clear, bool doClear) {
  passWidth_ = width;
  passHeight_ = height;
  // A clip left over from the pass before must not cut shapes drawn in this one.
  clips_.clear();
  Pass pass;
  pass.target = target;
  pass.clearColor = clear;
  pass.clear = doClear;
  pass.firstBatch = static_cast<uint32_t>(list_->batches.size());
  list_->passes.push_back(pass);
}

// Joins the last batch of the current pass or opens a new one, so it needs a pass begun first. The
// returned reference points into the batches vector and holds only until another batch is pushed.
Batch& Painter::BatchFor(TextureId texture, BlendMode blend) {
  bool clipped = !clips_.empty();
  Rect clip = clipped ? clips_.back() : Rect{};
  Pass& pass = list_->passes.back();
  // Without this check the first shape of a pass could extend a batch that belongs to the pass
  // before.
  if (pass.batchCount > 0) {
    Batch& last = list_->batches.back();
    if (last.texture == texture && last.blend == blend && last.clipped == clipped && last.clip == clip)
      return last;
  }
  Batch batch;
  batch.texture = texture;
  batch.blend = blend;
  batch.clipped = clipped;
  batch.clip = clip;
  batch.firstIndex = static_cast<uint32_t>(list_->indices.size());
  list_->batches.push_back(batch);
  ++pass.batchCount;
  return list_->batches.back();
}

void Painter::Quad(TextureId texture, const Vec2 corners[4], Rect uv, Color color, BlendMode blend) {
  // v runs against y: the bottom corners take uv.YMax() and the top ones uv.y.
  Vec2 uvs[4] = {{uv.x, uv.YMax()}, {uv.x, uv.y}, {uv.XMax(), uv.y}, {uv.XMax(), uv.YMax()}};
  uint32_t colors[4];
  std::fill(colors, colors + 4, color.Packed());
  int indices[6] = {0, 1, 2, 0, 2, 3};
  Triangles(texture, {corners, 4}, uvs, colors, indices, blend);
}

void Painter::Rectangle(TextureId texture, Rect rect, Rect uv, Color color, BlendMode blend) {
  Vec2 corners[4] = {
      {rect.x, rect.y}, {rect.x, rect.YMax()}, {rect.XMax(), rect.YMax()}, {rect.XMax(), rect.y}};
  Quad(texture, corners, uv, color, blend);
}

void Painter::Triangles(TextureId texture, std::span<const Vec2> positions, std::span<const Vec2> uvs,
                        std::span<const uint32_t> colors, std::span<const int> indices, BlendMode blend) {
  Batch& batch = BatchFor(texture, blend);
  // Incoming indices count from the caller's first vertex. With 4 vertices already in the list, a
  // quad's 0 1 2 0 2 3 becomes 4 5 6 4 6 7.
  int base = static_cast<int>(list_->vertices.size());
  for (size_t i = 0; i < positions.size(); ++i)
    list_->vertices.push_back({toDevice_.Apply(positions[i]), colors[i], uvs[i]});
  for (int index : indices) list_->indices.push_back(base + index);
  batch.indexCount += static_cast<uint32_t>(indices.size());
}

void Painter::PushClip(Rect rect) {
  Vec2 a = toDevice_.Apply(rect.Min()), b = toDevice_.Apply(rect.Max());
  // The device transform may flip an axis, which swaps min and max, so the corner and size are
  // rebuilt with min and abs.
  Rect device{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  // Clips are stored already intersected, so an inner clip can only narrow the outer one and
  // BatchFor needs just the top entry.
  if (!clips_.empty()) device = device.Intersect(clips_.back());
  clips_.push_back(device);
}

void Painter::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
}

}  // namespace engine::render

#endif
