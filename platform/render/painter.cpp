/*
 * Turns shapes into the vertices, indices, batches and passes of one draw list. A shape that is
 * not dropped asks BatchFor for a batch, which extends the last one or starts another, then
 * appends its transformed vertices and adds its indices to that batch's count. Clips are stored in
 * device pixels, so a later SetTransform does not move them. BeginPass must come before the shapes
 * meant for its target, and it discards clips still open.
 */
#include "platform/render/painter.h"

#include <algorithm>

#include "platform/base/log.h"

namespace engine::render {

namespace {
// All four corners are measured because a transform may flip or turn the rectangle; with y
// flipped, the caller's lowest corner has the largest device y.
Rect DeviceBounds(const Affine2& m, Rect r) {
  Vec2 p[4] = {m.Apply({r.x, r.y}), m.Apply({r.x, r.YMax()}), m.Apply({r.XMax(), r.YMax()}),
               m.Apply({r.XMax(), r.y})};
  Vec2 lo = p[0], hi = p[0];
  for (const Vec2& q : p) {
    lo = glm::min(lo, q);
    hi = glm::max(hi, q);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}
}  // namespace

void Painter::BeginPass(TextureId target, int width, int height, Color clear, bool doClear) {
  Pass pass;
  pass.target = target;
  pass.clearColor = clear;
  pass.clear = doClear;
  pass.firstBatch = static_cast<uint32_t>(list_->batches.size());
  list_->passes.push_back(pass);
  passWidth_ = width;
  passHeight_ = height;
  clips_.clear();
}

Batch& Painter::BatchFor(TextureId texture, BlendMode blend) {
  if (list_->passes.empty()) BeginPass(0, passWidth_, passHeight_, Color::Clear(), false);
  Pass& pass = list_->passes.back();
  bool clipped = !clips_.empty();
  Rect clip = clipped ? clips_.back() : Rect{};
  // Only a batch of this pass may be extended. Without this test a shape could join the last batch
  // of the pass before and land in its target.
  if (list_->batches.size() > pass.firstBatch) {
    Batch& last = list_->batches.back();
    // Only the last batch is compared, which keeps the drawing order: textures A, B, A make three
    // batches, not two.
    if (last.texture == texture && last.blend == blend && last.clipped == clipped &&
        (!clipped || last.clip == clip))
      return last;
  }
  Batch batch;
  batch.texture = texture;
  batch.blend = blend;
  batch.clipped = clipped;
  batch.clip = clip;
  // A batch is one unbroken run of indices, so the caller must append its own before another batch
  // is asked for.
  batch.firstIndex = static_cast<uint32_t>(list_->indices.size());
  list_->batches.push_back(batch);
  pass.batchCount = static_cast<uint32_t>(list_->batches.size()) - pass.firstBatch;
  return list_->batches.back();
}

bool Painter::ClippedAway() const {
  return !clips_.empty() && (clips_.back().width <= 0 || clips_.back().height <= 0);
}

void Painter::Quad(TextureId texture, const Vec2 corners[4], Rect uv, Color color, BlendMode blend) {
  if (ClippedAway()) return;
  Batch& batch = BatchFor(texture, blend);
  auto& v = list_->vertices;
  int base = static_cast<int>(v.size());
  uint32_t packed = color.Packed();
  // Corners run bottom left, top left, top right, bottom right; v grows downward in the texture.
  v.push_back({toDevice_.Apply(corners[0]), packed, {uv.x, uv.YMax()}});
  v.push_back({toDevice_.Apply(corners[1]), packed, {uv.x, uv.y}});
  v.push_back({toDevice_.Apply(corners[2]), packed, {uv.XMax(), uv.y}});
  v.push_back({toDevice_.Apply(corners[3]), packed, {uv.XMax(), uv.YMax()}});
  auto& i = list_->indices;
  // Indices count from the start of the whole list: with 8 vertices already there, this adds 8, 9,
  // 10, 8, 10, 11.
  for (int k : {0, 1, 2, 0, 2, 3}) i.push_back(base + k);
  batch.indexCount += 6;
}

void Painter::Rectangle(TextureId texture, Rect rect, Rect uv, Color color, BlendMode blend) {
  Vec2 corners[4] = {
      {rect.x, rect.y}, {rect.x, rect.YMax()}, {rect.XMax(), rect.YMax()}, {rect.XMax(), rect.y}};
  Quad(texture, corners, uv, color, blend);
}

void Painter::Triangles(TextureId texture, std::span<const Vec2> positions, std::span<const Vec2> uvs,
                        std::span<const uint32_t> colors, std::span<const int> indices, BlendMode blend) {
  if (indices.empty() || ClippedAway()) return;
  if (uvs.size() != positions.size() || colors.size() != positions.size() || indices.size() % 3 != 0) {
    Log::Error(
        "Painter::Triangles: positions, uvs and colours differ in length, or indices are not triangles");
    return;
  }
  // Checked before BatchFor, so a refused call leaves no vertices and no empty batch behind.
  for (int index : indices)
    if (index < 0 || static_cast<size_t>(index) >= positions.size()) {
      Log::Error("Painter::Triangles: an index lies outside the vertices");
      return;
    }
  Batch& batch = BatchFor(texture, blend);
  auto& v = list_->vertices;
  int base = static_cast<int>(v.size());
  for (size_t k = 0; k < positions.size(); ++k)
    v.push_back({toDevice_.Apply(positions[k]), colors[k], uvs[k]});
  auto& out = list_->indices;
  for (int index : indices) out.push_back(base + index);
  batch.indexCount += static_cast<uint32_t>(indices.size());
}

void Painter::PushClip(Rect rect) {
  Rect device = DeviceBounds(toDevice_, rect);
  // An inner clip is cut to the one around it, so the top of the stack alone holds the full effect
  // of the nesting.
  if (!clips_.empty()) device = device.Intersect(clips_.back());
  clips_.push_back(device);
}

void Painter::PopClip() {
  if (clips_.empty()) {
    Log::Error("Painter::PopClip without a clip");
    return;
  }
  clips_.pop_back();
}

}  // namespace engine::render
