// The transform of a canvas element: a rectangle placed by anchors in its parent's rectangle.
// Its local position and size follow from anchors, pivot, anchored position and size delta; they are
// recomputed when one of those changes or the parent's size changes, and passed on to the children.
#pragma once

#include "platform/scene/transform.h"

namespace engine {

class RectTransform : public Transform {
 public:
  using Transform::Transform;
  RectTransform* AsRect() override { return this; }

  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMin(Vec2 a);
  void SetAnchorMax(Vec2 a);
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 p);
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vec2 p);
  void SetAnchoredX(float x) { SetAnchoredPosition({x, anchoredPosition_.y}); }
  void SetAnchoredY(float y) { SetAnchoredPosition({anchoredPosition_.x, y}); }
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 s);
  // Sets the size along both axes, whatever the anchors.
  void SetSize(Vec2 size);
  void SetSizeX(float w) { SetSize({w, Size().y}); }
  void SetSizeY(float h) { SetSize({Size().x, h}); }
  // Stretches over the whole parent with the given insets (left, bottom, right, top).
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

  // The rectangle's size and its rectangle in its own local space (pivot at the origin).
  Vec2 Size() const;
  Rect LocalRect() const;
  // The four corners in world (canvas) space: bottom left, top left, top right, bottom right.
  void WorldCorners(Vec2 out[4]) const;
  // Axis-aligned bounds in world (canvas) space.
  Rect WorldRect() const;
  bool ContainsWorldPoint(Vec2 world) const;

  // Raised each time the size changes; layout and text use it to know when to rebuild.
  uint32_t SizeVersion() const { return sizeVersion_; }
  // Local position that places the pivot at `p` in the parent's space.
  void SetPivotLocalPosition(Vec2 p);

 protected:
  Vec3 ComputedLocalPosition() const override { return {position_, localPosition_.z}; }
  void OnParentChanged() override { Recompute(true); }

 private:
  void Recompute(bool rectChanged = false);
  Rect ParentRect() const;

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{0, 0};
  Vec2 sizeDelta_{100, 100};

  Vec2 size_{100, 100};
  Vec2 position_{0, 0};
  uint32_t sizeVersion_ = 0;
  friend class Object;
};

}  // namespace engine
