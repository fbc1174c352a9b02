// A rich text drawn in the world by cameras, such as the floating combat numbers. Its box, of `Size()`
// world units, is centred on the object; a box of no width never wraps.
#pragma once

#include "platform/render/renderer.h"
#include "platform/render/text/text_block.h"

namespace engine {

class WorldText : public Renderer, public TextBlock {
 public:
  WorldText();

  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size) { size_ = size; }

  void Draw(render::Painter& painter, const Camera& camera) override;
  engine::Rect Bounds() const override;
  // The layout in the object's local space.
  const render::TextLayout& Layout() const { return LayoutIn(Box()); }

 private:
  engine::Rect Box() const { return {-size_.x * 0.5f, -size_.y * 0.5f, size_.x, size_.y}; }

  Color color_ = Color::White();
  Vec2 size_{0, 0};
};

}  // namespace engine
