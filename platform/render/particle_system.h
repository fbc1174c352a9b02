// Particles in the world, drawn by cameras like any renderer. Simulates in Update on frame time; plays when
// enabled if the settings say so.
#pragma once

#include "platform/render/particle_simulation.h"
#include "platform/render/renderer.h"

namespace engine {

class ParticleSystem : public Renderer {
 public:
  ParticleSettings& Settings() { return simulation_.settings; }
  const ParticleSettings& Settings() const { return simulation_.settings; }
  void Play() { simulation_.Play(); }
  void Stop(bool clear = false) { simulation_.Stop(clear); }
  void Clear() { simulation_.Clear(); }
  void Emit(int count);
  bool IsPlaying() const { return simulation_.IsPlaying(); }
  bool IsAlive() const { return simulation_.IsAlive(); }
  int ParticleCount() const { return simulation_.ParticleCount(); }

  void Draw(render::Painter& painter, const Camera& camera) override;
  engine::Rect Bounds() const override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  ParticleSimulation simulation_;
};

}  // namespace engine
