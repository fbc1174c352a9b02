/*
 * Recycles clones of templates. pools_ holds, for each template, a holder object, the list of its
 * clones and a stack of the free ones; clones_ maps a clone to its template, original scale,
 * listeners and free flag. Acquire pops the stack, or instantiates and registers, and DeSpawn
 * pushes back; the flag and the stack have to stay in step. Clones destroyed from outside leave
 * dead references behind, which are skipped when met and cleared by Prune after a scene unload.
 */
#include "core/kx_poolers.h"

#include "core/coroutine_extension.h"
#include "core/kx_logger.h"
#include "platform/scene/world.h"

namespace Korvex::Core {

namespace {
constexpr std::string_view kTag = "KXPool";

bool IsUI(const engine::Object& o) { return o.Rect() != nullptr; }

// World placement is kept only when asked and neither side is a canvas element.
void SetParentByContext(engine::Object& child, engine::Object* parent, bool worldPositionStays) {
  if (!parent) return;
  child.SetParent(parent, worldPositionStays && !IsUI(child) && !IsUI(*parent));
}

void ResetSpawnedTransform(engine::Object& clone) {
  if (engine::RectTransform* rect = clone.Rect())
    rect->SetAnchoredPosition({0, 0});
  else
    clone.GetTransform().SetLocalPosition(engine::Vec3(0, 0, 0));
  clone.GetTransform().SetLocalRotation(0);
}
}  // namespace

void KXPoolers::Awake() {
  MonoSingleton<KXPoolers>::Awake();
  // Removed first so that a second Awake does not leave the handler subscribed twice.
  engine::World::SceneUnloaded().Remove(this, &KXPoolers::OnSceneUnloaded);
  engine::World::SceneUnloaded().Add(this, &KXPoolers::OnSceneUnloaded);
}

void KXPoolers::OnDestroy() { engine::World::SceneUnloaded().Remove(this, &KXPoolers::OnSceneUnloaded); }

void KXPoolers::OnSceneUnloaded(const std::string&) { Prune(); }

engine::Object* KXPoolers::Spawn(const engine::Template* prefab, engine::Object* parent,
                                 bool worldPositionStays) {
  return Acquire(prefab, parent, worldPositionStays, nullptr);
}

engine::Object* KXPoolers::Spawn(const engine::Template* prefab, engine::Vec3 position, float rotation,
                                 engine::Object* parent, bool worldPositionStays) {
  Pose pose{position, rotation};
  return Acquire(prefab, parent, worldPositionStays, &pose);
}

KXPoolers::Pool& KXPoolers::GetOrCreatePool(const engine::Template* key) {
  Pool& pool = pools_[key];
  // Also makes a new holder when the old one has been destroyed.
  if (!pool.holder) pool.holder = &engine::Object::Create(key->id + std::string(SUFFIX), &Owner());
  return pool;
}

engine::Object* KXPoolers::Acquire(const engine::Template* prefab, engine::Object* parent,
                                   bool worldPositionStays, const Pose* pose) {
  if (!prefab) {
    KXLogger::Error(kTag, "Attempting to spawn a null prefab.");
    return nullptr;
  }
  Pool& pool = GetOrCreatePool(prefab);
  engine::Object* target = parent ? parent : pool.holder.Get();

  engine::Object* clone = nullptr;
  while (!clone && !pool.free.empty()) {
    clone = pool.free.back().Get();  // destroyed clones popped on the way are dropped
    pool.free.pop_back();
  }
  if (clone) {
    SetParentByContext(*clone, target, worldPositionStays || pose);
    // The last user, or a move between parents that keeps the world placement, may have changed
    // the local scale.
    clone->GetTransform().SetLocalScale(clones_[clone].defaultLocalScale);
    if (pose) {
      clone->GetTransform().SetPosition(pose->position);
      clone->GetTransform().SetRotation(pose->rotation);
    } else if (parent) {
      ResetSpawnedTransform(*clone);
    }
    // Activated only once parent, scale and placement are set, so nothing wakes up at the old
    // position.
    clone->SetActive(true);
  } else {
    clone = &engine::Instantiate(*prefab, target);
    if (worldPositionStays && !pose && !IsUI(*clone)) {
      // The template's own placement read as a world placement, as it would be for a root clone.
      engine::Transform& t = clone->GetTransform();
      engine::Vec3 p = t.LocalPosition();
      float r = t.LocalRotation();
      t.SetPosition(p);
      t.SetRotation(r);
    }
    if (pose) {
      clone->GetTransform().SetPosition(pose->position);
      clone->GetTransform().SetRotation(pose->rotation);
    } else if (parent) {
      ResetSpawnedTransform(*clone);
    }
    // Must come before the lookup in clones_ below, which would otherwise create an empty entry
    // with no template or listeners.
    Register(pool, prefab, *clone);
    if (!clone->ActiveSelf()) clone->SetActive(true);
  }

  CloneInfo& info = clones_[clone];
  info.isFree = false;
  // The component stored beside each listener is tested first; the listener is a raw pointer and
  // cannot tell that its object is gone.
  for (auto& [component, poolable] : info.poolables)
    if (component) poolable->OnSpawn();
  return clone;
}

void KXPoolers::Register(Pool& pool, const engine::Template* key, engine::Object& clone) {
  pool.members.emplace_back(clone);
  CloneInfo info;
  info.templateKey = key;
  info.defaultLocalScale = clone.GetTransform().LocalScale();
  // Gathered once per clone: listeners added to it later are not called.
  for (IPoolable* poolable : clone.GetAllInChildren<IPoolable>(true))
    info.poolables.emplace_back(dynamic_cast<engine::Component*>(poolable), poolable);
  clones_[engine::Ref<engine::Object>(clone)] = std::move(info);
}

void KXPoolers::DeSpawn(engine::Object* clone) {
  if (!clone) return;
  auto it = clones_.find(clone);
  if (it == clones_.end()) {
    // A clone the pools do not know is just switched off.
    clone->SetActive(false);
    return;
  }
  CloneInfo& info = it->second;
  // Pushing a free clone again would put it on the stack twice and hand it to two callers.
  if (info.isFree) return;
  for (auto& [component, poolable] : info.poolables)
    if (component) poolable->OnDespawn();
  clone->SetActive(false);
  auto pool = pools_.find(info.templateKey);
  if (pool != pools_.end()) {
    // With the holder gone the clone stays under its present parent but is still pushed.
    if (engine::Object* holder = pool->second.holder.Get()) SetParentByContext(*clone, holder, true);
    pool->second.free.emplace_back(*clone);
  }
  info.isFree = true;
}

void KXPoolers::DeSpawn(engine::Object* clone, float delay) {
  if (!clone) return;
  if (delay <= 0) {
    DeSpawn(clone);
    return;
  }
  // Holds the clone, not this use of it: a clone given back and handed out again meanwhile still goes.
  engine::Ref<engine::Object> target(clone);
  CoroutineExtension::Delay(*this, delay, [this, target] {
    // Empty if the clone was destroyed during the delay.
    if (engine::Object* o = target.Get()) DeSpawn(o);
  });
}

void KXPoolers::DeSpawn(engine::Component* clone, float delay) {
  if (clone) DeSpawn(&clone->Owner(), delay);
}

void KXPoolers::DeSpawnAll(const engine::Template* prefab) {
  auto it = pools_.find(prefab);
  if (it == pools_.end()) return;
  Pool& pool = it->second;
  // Runs backwards and rechecks the index because an OnDespawn may shrink the list through
  // DestroyObject. Free and destroyed members pass through DeSpawn without effect.
  for (size_t i = pool.members.size(); i-- > 0;)
    if (i < pool.members.size()) DeSpawn(pool.members[i].Get());
}

void KXPoolers::Prewarm(const engine::Template* prefab, int count) {
  if (!prefab) {
    KXLogger::Error(kTag, "Prewarm called with a null prefab.");
    return;
  }
  if (count <= 0) return;
  Pool& pool = GetOrCreatePool(prefab);
  // Adds count clones on top of those present: two calls with 5 make 10. They go onto the stack
  // without OnSpawn or OnDespawn.
  for (int i = 0; i < count; ++i) {
    engine::Object& clone = engine::Instantiate(*prefab, pool.holder.Get());
    Register(pool, prefab, clone);
    clone.SetActive(false);
    clones_[&clone].isFree = true;
    pool.free.emplace_back(clone);
  }
}

void KXPoolers::DestroyObject(engine::Object* clone) {
  if (!clone) return;
  auto it = clones_.find(clone);
  if (it == clones_.end()) return;
  // Read before the erase, which ends the life of the entry.
  bool wasFree = it->second.isFree;
  auto pool = pools_.find(it->second.templateKey);
  clones_.erase(it);
  if (pool != pools_.end()) {
    std::erase(pool->second.members, engine::Ref<engine::Object>(clone));
    // A clone in use is not on the stack, so only a free one calls for a rebuild.
    if (wasFree) RebuildFreeStack(pool->second);
  }
  clone->Destroy();
}

void KXPoolers::DestroyObject(engine::Component* clone) {
  if (clone) DestroyObject(&clone->Owner());
}

void KXPoolers::RebuildFreeStack(Pool& pool) {
  // The new stack follows the order of members, so afterwards the free clone registered last is
  // handed out first, not the one given back last.
  pool.free.clear();
  for (auto& member : pool.members) {
    if (!member) continue;
    auto it = clones_.find(member);
    if (it != clones_.end() && it->second.isFree) pool.free.push_back(member);
  }
}

void KXPoolers::Prune() {
  iterationBuffer_.clear();
  for (auto& [clone, info] : clones_)
    if (!clone) iterationBuffer_.push_back(clone);
  // Erased in a second pass, since erasing inside the range-for would invalidate its iterator.
  for (auto& dead : iterationBuffer_) clones_.erase(dead);
  iterationBuffer_.clear();

  for (auto it = pools_.begin(); it != pools_.end();) {
    Pool& pool = it->second;
    std::erase_if(pool.members, [](const engine::Ref<engine::Object>& m) { return !m; });
    RebuildFreeStack(pool);
    // Templates live for the whole process, so only an empty pool without a holder goes.
    if (pool.members.empty() && !pool.holder)
      it = pools_.erase(it);
    else
      ++it;
  }
}

}  // namespace Korvex::Core
