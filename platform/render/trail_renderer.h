// A trail behind a moving object: a point is left each time the object has moved MinVertexDistance, and each
// point lives Time() seconds. Width and colour follow a point's age, from 0 (just left) to 1 (about to go);
// the newest end follows the object.
#pragma once

#include <vector>

#include "platform/render/keyframes.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace engine {

class TrailRenderer : public Renderer {
 public:
  float Time() const { return time_; }
  void SetTime(float seconds) { time_ = seconds; }
  float MinVertexDistance() const { return minDistance_; }
  void SetMinVertexDistance(float distance) { minDistance_ = distance; }
  const Curve& Width() const { return width_; }
  void SetWidth(Curve width) { width_ = std::move(width); }
  const Gradient& GetGradient() const { return gradient_; }
  void SetGradient(Gradient gradient) { gradient_ = std::move(gradient); }
  // White when unset.
  const render::Sprite* GetSprite() const { return sprite_; }
  void SetSprite(const render::Sprite* sprite) { sprite_ = sprite; }
  // While off, no points are left; the old ones still fade.
  bool Emitting() const { return emitting_; }
  void SetEmitting(bool emitting) { emitting_ = emitting; }
  // Forgets every point, so a pooled projectile starts its trail afresh.
  void Clear() { points_.clear(); }
  size_t PointCount() const { return points_.size(); }

  void Draw(render::Painter& painter, const Camera& camera) override;
  engine::Rect Bounds() const override;

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  struct Point {
    Vec2 position;
    float age;
  };

  float time_ = 0.3f;
  float minDistance_ = 0.05f;
  Curve width_{0.1f, 0.0f};
  Gradient gradient_;
  const render::Sprite* sprite_ = nullptr;
  bool emitting_ = true;
  std::vector<Point> points_;  // oldest first
};

}  // namespace engine
