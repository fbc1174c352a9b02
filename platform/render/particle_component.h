// What the world's ParticleSystem and the canvas's UIParticleSystem share: the controls, and a simulation
// that steps on frame time in Update and starts afresh when enabled if the settings play on awake.
#pragma once

#include "platform/render/particle_simulation.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"

namespace engine {

template <typename Base>
class ParticleComponent : public Base {
 public:
  ParticleSettings& Settings() { return simulation_.settings; }
  const ParticleSettings& Settings() const { return simulation_.settings; }
  void Play() { simulation_.Play(); }
  void Stop(bool clear = false) { simulation_.Stop(clear); }
  void Clear() { simulation_.Clear(); }
  void Emit(int count) { simulation_.Emit(count, this->GetTransform().LocalToWorld()); }
  bool IsPlaying() const { return simulation_.IsPlaying(); }
  bool IsAlive() const { return simulation_.IsAlive(); }
  int ParticleCount() const { return simulation_.ParticleCount(); }

 protected:
  void OnEnable() override { simulation_.OnOwnerEnabled(); }
  void Update() override { simulation_.Step(Time::DeltaTime(), this->GetTransform().LocalToWorld()); }

  ParticleSimulation simulation_;
};

}  // namespace engine
