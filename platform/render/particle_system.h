// Particles in the world, drawn by cameras like any renderer.
#pragma once

#include "platform/render/particle_component.h"
#include "platform/render/renderer.h"

namespace engine {

class ParticleSystem : public ParticleComponent<Renderer> {
 public:
  void Draw(render::Painter& painter, const Camera& camera) override;
  engine::Rect Bounds() const override;
};

}  // namespace engine
