// Particles on the canvas (coin bursts, chest sparkles), painted in hierarchy order like any graphic and
// faded with the canvas groups above it. Units are canvas units; the graphic's colour tints every particle.
// Not a raycast target.
#pragma once

#include "platform/canvas/graphic.h"
#include "platform/render/particle_component.h"

namespace engine {

class UIParticleSystem : public ParticleComponent<Graphic> {
 public:
  UIParticleSystem();
  void Paint(CanvasPaint& paint) override;
};

}  // namespace engine
