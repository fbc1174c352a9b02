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
  // Sets the drawing layer (the bit that cameras cull by) of every renderer on the object and its
  // descendants, inactive ones included, depth first in child order.
  static void SetLayerRecursive(engine::Object& object, int layer);
  // Turns the transform a step toward the target each call: the shortest way round, by the frame time
  // times `speed` of the remaining angle. Units face +y, so the heading is the angle from +y. Nothing
  // for a missing target or one at the transform's own position.
  static void RotateTarget(engine::Transform& transform, const engine::Transform* target, float speed);

  // The heading (degrees from +y, counter-clockwise) that points along `direction`, and one step of
  // RotateTarget's turn from `current` toward it.
  static float Heading(engine::Vec2 direction);
  static float TurnStep(float current, float heading, float speed);
};

}  // namespace Korvex::Core
