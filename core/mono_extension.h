// Small operations on scene objects, components and transforms that read as if they were their own.
// Operations on a missing object do nothing.
#pragma once

#include "platform/scene/object.h"

namespace Korvex::Core {

class MonoExtension {
 public:
  static void Show(engine::Object* object);
  static void Show(engine::Component* component);
  static void Show(engine::Object& object) { Show(&object); }
  static void Show(engine::Component& component) { Show(&component); }
  static void Hide(engine::Object* object);
  static void Hide(engine::Component* component);
  static void Hide(engine::Object& object) { Hide(&object); }
  static void Hide(engine::Component& component) { Hide(&component); }

  template <typename T, typename U>
  static T* Cast(U* object) {
    return dynamic_cast<T*>(object);
  }
  template <typename T>
  static T& GetOrAdd(engine::Object& object) {
    return object.GetOrAdd<T>();
  }

  // Attaches the transform's object to `parent` (or the scene root), then resets its local position,
  // rotation and scale.
  static void Reset(engine::Transform& transform, engine::Object* parent = nullptr);
  // Replace one coordinate of the world position.
  static void SetPosX(engine::Transform& transform, float x);
  static void SetPosY(engine::Transform& transform, float y);
};

}  // namespace Korvex::Core
