// Base of every behaviour attached to a scene object. The scene calls the hooks below in the frame order
// of the platform: Awake once when the object is first active, OnEnable/OnDisable as it becomes active and
// enabled or stops being so, Start before the first Update, Update and LateUpdate every frame while active,
// and OnDestroy when the component or its object is destroyed (at the end of the frame).
#pragma once

#include <string>

#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace engine {

class Object;
class Transform;
class RectTransform;

class Component : public Live {
 public:
  Component() = default;
  ~Component() override;

  Object& Owner() const { return *owner_; }
  Transform& GetTransform() const;
  // The rect transform of a canvas element; null for world objects.
  RectTransform* Rect() const;
  const std::string& Name() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  template <typename T>
  T* Get() const;
  template <typename T>
  T& GetOrAdd();

  // Destroys this component at the end of the frame.
  void Destroy();
  bool IsDestroying() const { return destroying_; }

  // Starts a routine owned by this component; it runs to its first wait before this returns. A routine does
  // not start while the object is inactive (the handle is then empty), and stops when the object is
  // deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // Not overriding Update or LateUpdate keeps a component out of the frame's update lists.
  virtual void Update() { wantsUpdate_ = false; }
  virtual void LateUpdate() { wantsLateUpdate_ = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Object;
  friend class World;

  Object* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroying_ = false;
  bool wantsUpdate_ = true;
  bool wantsLateUpdate_ = true;
  bool inUpdateList_ = false;
  bool inLateList_ = false;
  bool pendingStart_ = false;
  bool destroyedCalled_ = false;
};

}  // namespace engine
