// The pools' static door, used by every caller: a missing template or clone makes an operation do nothing
// (a spawn from a missing template logs an error), and nothing happens while the application quits.
#pragma once

#include "core/kx_poolers.h"

namespace Korvex::Core {

class KXPool {
 public:
  static engine::Object* Spawn(const engine::Template* prefab, engine::Object* parent = nullptr,
                               bool worldPositionStays = false);
  // The posed form: the clone always ends at the given world position and rotation (degrees).
  static engine::Object* Spawn(const engine::Template* prefab, engine::Vec3 position, float rotation,
                               engine::Object* parent = nullptr, bool worldPositionStays = true);
  // The clone's T, or null; a missing template returns null without a log line.
  template <typename T>
  static T* Spawn(const engine::Template* prefab, engine::Object* parent = nullptr,
                  bool worldPositionStays = false) {
    KXPoolers* poolers = prefab ? KXPoolers::Instance() : nullptr;
    return poolers ? poolers->Spawn<T>(prefab, parent, worldPositionStays) : nullptr;
  }
  template <typename T>
  static T* Spawn(const engine::Template* prefab, engine::Vec3 position, float rotation,
                  engine::Object* parent = nullptr) {
    KXPoolers* poolers = prefab ? KXPoolers::Instance() : nullptr;
    return poolers ? poolers->Spawn<T>(prefab, position, rotation, parent) : nullptr;
  }

  static void DeSpawn(engine::Object* clone, float delay = 0);
  static void DeSpawn(engine::Component* clone, float delay = 0);
  static void DeSpawnAll(const engine::Template* prefab);
  static void Prewarm(const engine::Template* prefab, int count);
};

}  // namespace Korvex::Core
