/*
 * Forwards each call to the KXPoolers singleton after checking its arguments. The instance is
 * fetched anew on each call and may be null, in which case spawns return null and the rest do
 * nothing.
 */
#include "core/kx_pool.h"

#include "core/kx_logger.h"

namespace Korvex::Core {

engine::Object* KXPool::Spawn(const engine::Template* prefab, engine::Object* parent,
                              bool worldPositionStays) {
  // Tested before Instance(), so a bad call is logged without touching the singleton.
  if (!prefab) {
    KXLogger::Error("KXPool", "Attempting to spawn a null prefab.");
    return nullptr;
  }
  KXPoolers* poolers = KXPoolers::Instance();
  return poolers ? poolers->Spawn(prefab, parent, worldPositionStays) : nullptr;
}

engine::Object* KXPool::Spawn(const engine::Template* prefab, engine::Vec3 position, float rotation,
                              engine::Object* parent, bool worldPositionStays) {
  if (!prefab) {
    KXLogger::Error("KXPool", "Attempting to spawn a null prefab.");
    return nullptr;
  }
  KXPoolers* poolers = KXPoolers::Instance();
  return poolers ? poolers->Spawn(prefab, position, rotation, parent, worldPositionStays) : nullptr;
}

void KXPool::DeSpawn(engine::Object* clone, float delay) {
  if (!clone) return;
  if (KXPoolers* poolers = KXPoolers::Instance()) poolers->DeSpawn(clone, delay);
}

void KXPool::DeSpawn(engine::Component* clone, float delay) {
  // Gives back the whole object that owns the component, not the component alone.
  if (clone) DeSpawn(&clone->Owner(), delay);
}

void KXPool::DeSpawnAll(const engine::Template* prefab) {
  if (!prefab) return;
  if (KXPoolers* poolers = KXPoolers::Instance()) poolers->DeSpawnAll(prefab);
}

void KXPool::Prewarm(const engine::Template* prefab, int count) {
  // A null template returns silently here; KXPoolers::Prewarm would log it.
  if (!prefab) return;
  if (KXPoolers* poolers = KXPoolers::Instance()) poolers->Prewarm(prefab, count);
}

}  // namespace Korvex::Core
