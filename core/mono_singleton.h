// Base of every scene manager and controller that exists once. `Instance()` returns the registered
// instance, else the first active T in the loaded scenes, else a new object "{full type name} (Singleton)"
// carrying a new T; it returns null while the application quits. `Existing()` reads the same way but makes
// nothing. The first live instance registers itself in its set-up (Awake); a later one destroys its own
// object. Subclasses that override Awake call `MonoSingleton<T>::Awake()` first.
#pragma once

#include <mutex>
#include <typeinfo>

#include "core/mono_singleton_session.h"
#include "platform/scene/class_registry.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace Korvex::Core {

template <typename T>
class MonoSingleton : public engine::Component {
 public:
  static T* Instance() {
    if (MonoSingletonSession::IsQuitting()) return nullptr;
    // Recursive: a subclass's set-up runs under the lock and may read Instance itself.
    std::lock_guard<std::recursive_mutex> hold(lock_);
    DiscardStaleSession();
    if (T* live = instance_.Get()) return live;
    instance_ = engine::World::FindFirst<T>();
    if (T* found = instance_.Get()) return found;
    engine::Object& object = engine::Object::Create(engine::FullTypeName(typeid(T)) + " (Singleton)");
    T& made = object.Add<T>();
    // Inside a template or scene build the set-up waits for the build's end; register the new one now.
    if (!instance_.Get()) {
      instance_ = &made;
      made.ApplyPersistence();
    }
    return instance_.Get();
  }

  // Whether a live instance is registered; makes nothing and ignores the run.
  static bool IsInitialized() { return instance_.Get() != nullptr; }

  // What `Instance()` would return, but never made on demand: the registered instance, else the first active
  // T in the loaded scenes (one whose set-up has not run yet), else null; null while the application quits.
  // Views and other readers use it, so that looking never creates a controller.
  static T* Existing() {
    if (MonoSingletonSession::IsQuitting()) return nullptr;
    std::lock_guard<std::recursive_mutex> hold(lock_);
    DiscardStaleSession();
    if (T* live = instance_.Get()) return live;
    return engine::World::FindFirst<T>();
  }

  // Whether the registered instance's root object survives scene loads.
  virtual bool IsPersistent() const { return false; }

 protected:
  void Awake() override {
    DiscardStaleSession();
    T* registered = instance_.Get();
    if (!registered) {
      instance_ = static_cast<T*>(this);
      registered = instance_.Get();
    }
    if (registered == this)
      ApplyPersistence();
    else
      Owner().Destroy();  // at the end of the frame, so the subclass's own set-up still runs on the duplicate
  }

  // A child object is never moved; a root that is already persistent stays where it is.
  void ApplyPersistence() {
    engine::Object& owner = Owner();
    if (IsPersistent() && !owner.Parent() && owner.GetScene() != &engine::World::PersistentScene())
      owner.DontDestroyOnLoad();
  }

  // The registered instance as it stands: no run check, nothing found or made.
  static T* Registered() { return instance_.Get(); }

  // Forgets an instance registered in an earlier run, whether or not its object still exists.
  static void DiscardStaleSession() {
    if (sessionId_ == MonoSingletonSession::Id()) return;
    sessionId_ = MonoSingletonSession::Id();
    instance_.Reset();
  }

 private:
  static inline engine::Ref<T> instance_;
  static inline std::recursive_mutex lock_;
  static inline int sessionId_ = -1;
};

}  // namespace Korvex::Core
