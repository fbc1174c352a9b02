// Builds the frame's draw list. Callers give shapes in their own space and a transform to device pixels;
// consecutive shapes with the same texture, blend and clip share one batch.
#pragma once

#include <span>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/backend.h"
#include "platform/render/sprite.h"

namespace engine::render {

class Painter {
 public:
  explicit Painter(DrawList& list) : list_(&list) {}

  DrawList& List() { return *list_; }
  // Starts drawing into a target (0: the window) of the given pixel size.
  void BeginPass(TextureId target, int width, int height, Color clear = Color::Clear(), bool doClear = true);
  int PassWidth() const { return passWidth_; }
  int PassHeight() const { return passHeight_; }

  // Maps the caller's coordinates to device pixels of the current pass.
  void SetTransform(const Affine2& toDevice) { toDevice_ = toDevice; }
  const Affine2& GetTransform() const { return toDevice_; }

  // A quad from corners in the order bottom left, top left, top right, bottom right.
  void Quad(TextureId texture, const Vec2 corners[4], Rect uv, Color color,
            BlendMode blend = BlendMode::Alpha);
  void Quad(const Sprite& sprite, const Vec2 corners[4], Color color, BlendMode blend = BlendMode::Alpha) {
    Quad(sprite.texture, corners, sprite.uv, color, blend);
  }
  // An axis-aligned rectangle in the caller's space.
  void Rectangle(TextureId texture, Rect rect, Rect uv, Color color, BlendMode blend = BlendMode::Alpha);
  // Indexed triangles; colours are packed per vertex.
  void Triangles(TextureId texture, std::span<const Vec2> positions, std::span<const Vec2> uvs,
                 std::span<const uint32_t> colors, std::span<const int> indices,
                 BlendMode blend = BlendMode::Alpha);

  // Clips to a rectangle in the caller's space (axis-aligned after the transform); clips nest.
  void PushClip(Rect rect);
  void PopClip();
  // Whether the current clip shows nothing; shapes drawn then are dropped.
  bool ClippedAway() const;

  int BatchCount() const { return static_cast<int>(list_->batches.size()); }

 private:
  Batch& BatchFor(TextureId texture, BlendMode blend);

  DrawList* list_;
  Affine2 toDevice_;
  std::vector<Rect> clips_;
  int passWidth_ = 0;
  int passHeight_ = 0;
};

}  // namespace engine::render
