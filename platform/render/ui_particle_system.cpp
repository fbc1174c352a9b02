#include "platform/render/ui_particle_system.h"

#include "platform/scene/time.h"
#include "platform/scene/transform.h"

namespace engine {

UIParticleSystem::UIParticleSystem() {
  SetRaycastTarget(false);
  // Canvas units are pixels of the design canvas; start at a size that shows.
  simulation_.settings.startSize = {24, 24};
  simulation_.settings.startSpeed = {200, 200};
}

void UIParticleSystem::Emit(int count) { simulation_.Emit(count, GetTransform().LocalToWorld()); }

void UIParticleSystem::OnEnable() { simulation_.OnOwnerEnabled(); }

void UIParticleSystem::Update() { simulation_.Step(Time::DeltaTime(), GetTransform().LocalToWorld()); }

void UIParticleSystem::Paint(CanvasPaint& paint) {
  Color tint = GetColor();
  tint.a *= paint.alpha;
  simulation_.Draw(paint.painter, GetTransform().LocalToWorld(), tint);
}

}  // namespace engine
