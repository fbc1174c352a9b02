#include "platform/render/ui_particle_system.h"

namespace engine {

UIParticleSystem::UIParticleSystem() {
  SetRaycastTarget(false);
  // Canvas units are pixels of the design canvas; start at a size that shows.
  simulation_.settings.startSize = {24, 24};
  simulation_.settings.startSpeed = {200, 200};
}

void UIParticleSystem::Paint(CanvasPaint& paint) {
  Color tint = GetColor();
  tint.a *= paint.alpha;
  simulation_.Draw(paint.painter, GetTransform().LocalToWorld(), tint);
}

}  // namespace engine
