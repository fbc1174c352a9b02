/*
 * Records where the object has been and draws it as a fading strip. LateUpdate ages, drops and
 * adds points; Draw feeds them to the shared strip, evaluating width and colour by age.
 */
#include "platform/render/trail_renderer.h"

#include <algorithm>

#include "platform/render/line_renderer.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"

namespace engine {

// Otherwise a trail enabled again elsewhere would stretch from its old place.
void TrailRenderer::OnEnable() { points_.clear(); }

void TrailRenderer::LateUpdate() {
  float dt = engine::Time::DeltaTime();
  for (Point& p : points_) p.age += dt;
  // Points share the same ageing and are stored oldest first, so the expired ones form a prefix.
  auto alive = std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return p.age < time_; });
  points_.erase(points_.begin(), alive);
  if (!emitting_) return;
  Vec3 at = GetTransform().Position();
  Vec2 here{at.x, at.y};
  // Distance is taken from the last point left, not the last frame, so slow movement adds up.
  if (points_.empty() || glm::distance(points_.back().position, here) >= minDistance_)
    points_.push_back({here, 0});
}

void TrailRenderer::Draw(render::Painter& painter, const Camera&) {
  // Also protects the division by time_ and the back() call below.
  if (points_.empty() || time_ <= 0) return;
  StripPoints& strip = StripPoints::Shared();
  strip.Clear();
  auto add = [&](Vec2 position, float age) {
    float t = std::clamp(age / time_, 0.0f, 1.0f);
    strip.Add(position, width_.Evaluate(t), gradient_.Evaluate(t));
  };
  // Newest first, so the strip starts at the object.
  if (emitting_) {
    Vec3 at = GetTransform().Position();
    Vec2 here{at.x, at.y};
    // Skips a segment of practically no length.
    if (glm::distance(points_.back().position, here) > 1e-5f) add(here, 0);
  }
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) add(it->position, it->age);
  LineRenderer::DrawStrip(painter, sprite_, strip);
}

engine::Rect TrailRenderer::Bounds() const {
  if (points_.empty()) return {};
  Vec3 at = GetTransform().Position();
  Vec2 lo{at.x, at.y}, hi = lo;
  float widest = 0;
  for (const Curve::Key& k : width_.Keys()) widest = std::max(widest, k.value);
  for (const Point& p : points_) {
    lo = glm::min(lo, p.position);
    hi = glm::max(hi, p.position);
  }
  // Half the widest key on each side: a width of 0.1 pads by 0.05.
  float pad = widest * 0.5f;
  return {lo.x - pad, lo.y - pad, hi.x - lo.x + 2 * pad, hi.y - lo.y + 2 * pad};
}

}  // namespace engine
