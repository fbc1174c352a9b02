// A polyline of a given width, coloured by a gradient along its length, in world space or in its object's
// local space. Its texture stretches once along the line.
#pragma once

#include <span>
#include <vector>

#include "platform/render/keyframes.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace engine {

// The points of a strip with their widths and colours, gathered before drawing.
struct StripPoints {
  std::vector<Vec2> points;
  std::vector<float> widths;
  std::vector<Color> colors;

  void Clear();
  void Add(Vec2 point, float width, Color color);
  // Shared by lines and trails while they draw, so drawing allocates nothing once it has grown.
  static StripPoints& Shared();
};

class LineRenderer : public Renderer {
 public:
  const std::vector<Vec2>& Points() const { return points_; }
  void SetPoints(std::span<const Vec2> points) { points_.assign(points.begin(), points.end()); }
  void SetPoint(size_t index, Vec2 point);
  float Width() const { return width_; }
  void SetWidth(float width) { width_ = width; }
  const Gradient& GetGradient() const { return gradient_; }
  void SetGradient(Gradient gradient) { gradient_ = std::move(gradient); }
  bool UseWorldSpace() const { return worldSpace_; }
  void SetUseWorldSpace(bool world) { worldSpace_ = world; }
  // White when unset.
  const render::Sprite* GetSprite() const { return sprite_; }
  void SetSprite(const render::Sprite* sprite) { sprite_ = sprite; }

  void Draw(render::Painter& painter, const Camera& camera) override;
  engine::Rect Bounds() const override;

  // Draws a strip through world points, each with its own width and colour, mitred at the joins.
  static void DrawStrip(render::Painter& painter, const render::Sprite* sprite, const StripPoints& strip);

 private:
  std::vector<Vec2> points_;
  float width_ = 0.1f;
  Gradient gradient_;
  bool worldSpace_ = true;
  const render::Sprite* sprite_ = nullptr;
};

}  // namespace engine
