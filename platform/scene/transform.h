// Position, rotation and scale of a scene object, relative to its parent. World values are cached and
// recomputed only after something above them changed. The y axis points up, in the world and on the canvas.
#pragma once

#include "platform/base/math.h"

namespace engine {

class Object;
class RectTransform;

class Transform {
 public:
  explicit Transform(Object& owner) : owner_(&owner) {}
  virtual ~Transform() = default;
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Object& Owner() const { return *owner_; }
  Transform* Parent() const;
  virtual RectTransform* AsRect() { return nullptr; }

  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 p);
  void SetLocalPosition(Vec2 p) { SetLocalPosition(Vec3(p, LocalPosition().z)); }
  // Degrees about z, counter-clockwise.
  float LocalRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees);
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);
  void SetLocalScale(float s) { SetLocalScale(Vec3(s, s, s)); }

  Vec3 Position() const;
  void SetPosition(Vec3 p);
  void SetPosition(Vec2 p) { SetPosition(Vec3(p, Position().z)); }
  float Rotation() const;
  void SetRotation(float degrees);
  Vec2 LossyScale() const;

  Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }
  Vec2 Up() const;
  Vec2 Right() const;

  const Affine2& LocalToWorld() const;
  Affine2 LocalMatrix() const;

  // Called when the parent changes or the parent's world values change.
  void MarkDirty();

 protected:
  virtual Vec3 ComputedLocalPosition() const { return localPosition_; }
  virtual void OnParentChanged() {}
  friend class Object;

  Object* owner_;
  Vec3 localPosition_{0, 0, 0};
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  mutable Affine2 world_;
  mutable float worldZ_ = 0;
  mutable bool dirty_ = true;
};

}  // namespace engine
