// The owner of the object pools: one pool of clones per template, each keeping its free clones inactive
// under a holder object named after the template with "_Pool". A clone's template is also its
// SourceTemplate(), so spawning "like" a clone is spawning its template. Reached through KXPool.
#pragma once

#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/i_poolable.h"
#include "core/mono_singleton.h"
#include "platform/scene/template.h"

namespace Korvex::Core {

class KXPoolers : public MonoSingleton<KXPoolers> {
 public:
  static constexpr std::string_view SUFFIX = "_Pool";

  // An active clone under `parent` (local position and rotation reset), or under the pool's holder where
  // it was last left when no parent is given.
  engine::Object* Spawn(const engine::Template* prefab, engine::Object* parent = nullptr,
                        bool worldPositionStays = false);
  // A clone at the given world position and rotation (degrees) under `parent`.
  engine::Object* Spawn(const engine::Template* prefab, engine::Vec3 position, float rotation,
                        engine::Object* parent = nullptr, bool worldPositionStays = true);
  template <typename T>
  T* Spawn(const engine::Template* prefab, engine::Object* parent = nullptr,
           bool worldPositionStays = false) {
    engine::Object* clone = prefab ? Spawn(prefab, parent, worldPositionStays) : nullptr;
    return clone ? clone->Get<T>() : nullptr;
  }
  template <typename T>
  T* Spawn(const engine::Template* prefab, engine::Vec3 position, float rotation,
           engine::Object* parent = nullptr) {
    engine::Object* clone = prefab ? Spawn(prefab, position, rotation, parent) : nullptr;
    return clone ? clone->Get<T>() : nullptr;
  }

  // Gives a clone back at once: an object no pool made is only deactivated; a free clone is left alone.
  void DeSpawn(engine::Object* clone);
  // After `delay` seconds of engine time; at once when the delay is not above 0.
  void DeSpawn(engine::Object* clone, float delay);
  void DeSpawn(engine::Component* clone, float delay = 0);
  // Gives back every clone of the template, the first-made last, so it is handed out next.
  void DeSpawnAll(const engine::Template* prefab);
  // Makes `count` free clones ahead of use.
  void Prewarm(const engine::Template* prefab, int count);
  // Forgets a clone and destroys it; anything else is left alone.
  void DestroyObject(engine::Object* clone);
  void DestroyObject(engine::Component* clone);
  // Forgets destroyed clones and pools left with no members and no holder. Runs on every scene unload.
  void Prune();

  size_t PoolCount() const { return pools_.size(); }
  size_t CloneCount() const { return clones_.size(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Pool {
    engine::Ref<engine::Object> holder;
    std::vector<engine::Ref<engine::Object>> members;  // in the order they were made
    std::vector<engine::Ref<engine::Object>> free;     // a stack: the last pushed is handed out first
  };
  struct CloneInfo {
    const engine::Template* templateKey = nullptr;
    engine::Vec3 defaultLocalScale{1, 1, 1};
    bool isFree = false;
    std::vector<std::pair<engine::Ref<engine::Component>, IPoolable*>> poolables;
  };
  struct Pose {
    engine::Vec3 position;
    float rotation = 0;
  };

  engine::Object* Acquire(const engine::Template* prefab, engine::Object* parent, bool worldPositionStays,
                          const Pose* pose);
  Pool& GetOrCreatePool(const engine::Template* key);
  void Register(Pool& pool, const engine::Template* key, engine::Object& clone);
  void RebuildFreeStack(Pool& pool);
  void OnSceneUnloaded(const std::string& scene);

  std::unordered_map<const engine::Template*, Pool> pools_;
  std::unordered_map<engine::Ref<engine::Object>, CloneInfo> clones_;
  std::vector<engine::Ref<engine::Object>> iterationBuffer_;
};

}  // namespace Korvex::Core
