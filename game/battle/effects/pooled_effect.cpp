/*
 * Clears and replays the particles under its object at each enabling, so reuse starts from empty,
 * then waits out the lifetime and despawns the object.
 */
#include "game/battle/effects/pooled_effect.h"

#include "core/kx_pool.h"
#include "platform/render/particle_system.h"
#include "platform/scene/object.h"

namespace Games {

void PooledEffect::OnEnable() {
  for (engine::ParticleSystem* particles : Owner().GetAllInChildren<engine::ParticleSystem>()) {
    particles->Clear();
    particles->Play();
  }
  StartRoutine(ReturnLater());
}

engine::Routine PooledEffect::ReturnLater() {
  co_await engine::Wait(lifeTime);
  Korvex::Core::KXPool::DeSpawn(&Owner());
}

}  // namespace Games
