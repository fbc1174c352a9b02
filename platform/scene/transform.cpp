/*
 * Keeps a node's local values and derives its world matrix on demand. Setters that change a value
 * call MarkDirty, which flags the subtree; LocalToWorld then rebuilds the node after its dirty
 * ancestors, and Position, Up and Right read the result. Rotation and LossyScale walk up the
 * parents instead and use no cache.
 */
#include "platform/scene/transform.h"

#include <cmath>

#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"

namespace engine {

Transform* Transform::Parent() const {
  Object* p = owner_->Parent();
  return p ? &p->GetTransform() : nullptr;
}

Vec3 Transform::LocalPosition() const { return ComputedLocalPosition(); }

void Transform::SetLocalPosition(Vec3 p) {
  if (RectTransform* rect = const_cast<Transform*>(this)->AsRect()) {
    localPosition_.z = p.z;
    rect->SetPivotLocalPosition({p.x, p.y});
    return;
  }
  if (p == localPosition_) return;
  localPosition_ = p;
  MarkDirty();
}

void Transform::SetLocalRotation(float degrees) {
  if (degrees == localRotation_) return;
  localRotation_ = degrees;
  MarkDirty();
}

void Transform::SetLocalScale(Vec3 s) {
  if (s == localScale_) return;
  localScale_ = s;
  MarkDirty();
}

Affine2 Transform::LocalMatrix() const {
  Vec3 p = ComputedLocalPosition();
  return Affine2::Trs({p.x, p.y}, localRotation_, {localScale_.x, localScale_.y});
}

const Affine2& Transform::LocalToWorld() const {
  if (dirty_) {
    Transform* parent = Parent();
    Vec3 p = ComputedLocalPosition();
    if (parent) {
      // The recursive call cleans the parent first, which also makes its worldZ_ current for the
      // next line. Depth only adds up, whatever the scale: parent 5 and local 2 give 7.
      world_ = parent->LocalToWorld() * LocalMatrix();
      worldZ_ = parent->worldZ_ + p.z;
    } else {
      world_ = LocalMatrix();
      worldZ_ = p.z;
    }
    dirty_ = false;
  }
  return world_;
}

Vec3 Transform::Position() const {
  const Affine2& m = LocalToWorld();
  return {m.tx, m.ty, worldZ_};
}

void Transform::SetPosition(Vec3 p) {
  Transform* parent = Parent();
  if (!parent) {
    SetLocalPosition(p);
    return;
  }
  Vec2 local = parent->LocalToWorld().Inverse().Apply({p.x, p.y});
  parent->LocalToWorld();
  // The reverse of the sum in LocalToWorld: world z 7 under a parent at 5 stores 2.
  SetLocalPosition(Vec3(local, p.z - parent->worldZ_));
}

float Transform::Rotation() const {
  float r = localRotation_;
  // Angles add without wrapping: 350 under a parent at 20 gives 370.
  for (Transform* t = Parent(); t; t = t->Parent()) r += t->localRotation_;
  return r;
}

void Transform::SetRotation(float degrees) {
  Transform* parent = Parent();
  SetLocalRotation(parent ? degrees - parent->Rotation() : degrees);
}

Vec2 Transform::LossyScale() const {
  Vec2 s{localScale_.x, localScale_.y};
  // Multiplied axis by axis with rotation ignored.
  for (Transform* t = Parent(); t; t = t->Parent()) s *= Vec2(t->localScale_.x, t->localScale_.y);
  return s;
}

Vec2 Transform::Up() const {
  Vec2 v = LocalToWorld().ApplyVector({0, 1});
  float len = std::sqrt(v.x * v.x + v.y * v.y);
  // A zero scale leaves no direction to normalise, so the unrotated axis is returned.
  return len > 0 ? v / len : Vec2(0, 1);
}

Vec2 Transform::Right() const {
  Vec2 v = LocalToWorld().ApplyVector({1, 0});
  float len = std::sqrt(v.x * v.x + v.y * v.y);
  return len > 0 ? v / len : Vec2(1, 0);
}

void Transform::MarkDirty() {
  // A dirty transform's descendants are dirty already.
  if (dirty_) return;
  // Set before the descent. LocalToWorld cleans parents before children, which is what lets the
  // early return above skip a whole subtree.
  dirty_ = true;
  for (Object* child : owner_->Children()) child->GetTransform().MarkDirty();
}

}  // namespace engine
