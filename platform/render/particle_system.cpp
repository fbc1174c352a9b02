#include "platform/render/particle_system.h"

namespace engine {

void ParticleSystem::Draw(render::Painter& painter, const Camera&) {
  simulation_.Draw(painter, GetTransform().LocalToWorld(), Color::White());
}

engine::Rect ParticleSystem::Bounds() const {
  engine::Rect bounds = simulation_.Bounds();
  if (bounds.width > 0 || bounds.height > 0) return bounds;
  // Nothing to draw: a speck at the emitter, so culling drops it off screen.
  Vec3 at = GetTransform().Position();
  return {at.x, at.y, 1e-6f, 1e-6f};
}

}  // namespace engine
