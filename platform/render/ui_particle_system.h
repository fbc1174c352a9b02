// Particles on the canvas (coin bursts, chest sparkles), painted in hierarchy order like any graphic and
// faded with the canvas groups above it. Units are canvas units; the graphic's colour tints every particle.
// Not a raycast target.
#pragma once

#include "platform/canvas/graphic.h"
#include "platform/render/particle_simulation.h"

namespace engine {

class UIParticleSystem : public Graphic {
 public:
  UIParticleSystem();

  ParticleSettings& Settings() { return simulation_.settings; }
  const ParticleSettings& Settings() const { return simulation_.settings; }
  void Play() { simulation_.Play(); }
  void Stop(bool clear = false) { simulation_.Stop(clear); }
  void Clear() { simulation_.Clear(); }
  void Emit(int count);
  bool IsPlaying() const { return simulation_.IsPlaying(); }
  bool IsAlive() const { return simulation_.IsAlive(); }
  int ParticleCount() const { return simulation_.ParticleCount(); }

  void Paint(CanvasPaint& paint) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  ParticleSimulation simulation_;
};

}  // namespace engine
