// Draws a sprite at its object's transform, in world units (pixels / pixels per unit). Sliced sprites keep
// their borders and stretch their middle to Size(). The hit flash adds the sprite's white silhouette over it
// in the flash colour; a clip rectangle hides what lies outside it (a draining health bar).
#pragma once

#include <optional>

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced };
// World clips stay where they are; local ones move, turn and scale with the renderer's object.
enum class ClipSpace { World, Local };

class SpriteRenderer : public Renderer {
 public:
  const render::Sprite* GetSprite() const { return sprite_; }
  void SetSprite(const render::Sprite* sprite) { sprite_ = sprite; }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  // Mirrors about the pivot.
  bool FlipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool FlipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }
  SpriteDrawMode DrawMode() const { return drawMode_; }
  void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }
  // Size in local units when sliced; a simple sprite has its own size.
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size) { size_ = size; }

  // The flash shows with the colour's alpha times the amount; 0 draws no second quad.
  Color FlashColor() const { return flashColor_; }
  void SetFlashColor(Color color) { flashColor_ = color; }
  float FlashAmount() const { return flashAmount_; }
  void SetFlashAmount(float amount) { flashAmount_ = amount; }

  const std::optional<engine::Rect>& ClipRect() const { return clip_; }
  ClipSpace GetClipSpace() const { return clipSpace_; }
  void SetClipRect(engine::Rect rect, ClipSpace space = ClipSpace::World) {
    clip_ = rect;
    clipSpace_ = space;
  }
  void ClearClipRect() { clip_.reset(); }

  // The sprite's rectangle in local units, pivot at the origin, before flipping.
  engine::Rect LocalRect() const;
  void Draw(render::Painter& painter, const Camera& camera) override;
  engine::Rect Bounds() const override;

 private:
  const render::Sprite* sprite_ = nullptr;
  Color color_ = Color::White();
  bool flipX_ = false;
  bool flipY_ = false;
  SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
  Vec2 size_{1, 1};
  Color flashColor_ = Color::Clear();
  float flashAmount_ = 1;
  std::optional<engine::Rect> clip_;
  ClipSpace clipSpace_ = ClipSpace::World;
  const render::Sprite* silhouette_ = nullptr;  // of `silhouetteOf_`, looked up at the first flash
  const render::Sprite* silhouetteOf_ = nullptr;
};

}  // namespace engine
