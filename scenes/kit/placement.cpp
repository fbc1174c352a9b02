/*
 * Builds placements as plain values and turns them into RectTransform settings. A factory such as
 * At or Between fixes the anchors, chained setters adjust the same object, and nothing touches a
 * widget until Apply. Each axis is resolved on its own, so one placement can stretch horizontally
 * and be pinned vertically.
 */
#include "scenes/kit/placement.h"

namespace scenes::kit {

Placement Placement::At(Vec2 anchor, Vec2 pivot, Vec2 offset) {
  Placement p;
  p.anchorMin_ = p.anchorMax_ = anchor;
  p.pivot_ = pivot;
  p.offset_ = offset;
  return p;
}

Placement Placement::Between(Vec2 anchorMin, Vec2 anchorMax, Insets insets) {
  Placement p;
  p.anchorMin_ = anchorMin;
  p.anchorMax_ = anchorMax;
  p.insets_ = insets;
  return p;
}

Placement& Placement::Size(Vec2 size) {
  width_ = size.x;
  height_ = size.y;
  return *this;
}
Placement& Placement::Width(float width) {
  width_ = width;
  return *this;
}
Placement& Placement::Height(float height) {
  height_ = height;
  return *this;
}
Placement& Placement::Move(Vec2 by) {
  offset_ += by;
  return *this;
}

Placement& Placement::Pivot(Vec2 pivot) {
  pivot_ = pivot;
  return *this;
}

// Width and height fall back separately: with only Height(40) set, a fallback of {480, 60} gives
// {480, 40}.
Vec2 Placement::SizeOr(Vec2 fallback) const {
  return {width_.value_or(fallback.x), height_.value_or(fallback.y)};
}

void Placement::Apply(engine::RectTransform& rect, Vec2 defaultSize) const {
  Vec2 size = SizeOr(defaultSize);
  Vec2 sizeDelta, position;
  const float lowInset[2] = {insets_.left, insets_.bottom};
  const float highInset[2] = {insets_.right, insets_.top};
  for (int axis = 0; axis < 2; ++axis) {
    if (Stretches(axis)) {
      // The rect runs from the lower anchor plus its inset to the upper anchor minus its inset.
      sizeDelta[axis] = -(lowInset[axis] + highInset[axis]);
      // The position is that of the pivot, so it depends on how the insets split: with left 110,
      // right 10 and pivot 0.5 the size delta is -120 and the position 110 - 60 = 50.
      position[axis] = lowInset[axis] - (lowInset[axis] + highInset[axis]) * pivot_[axis] + offset_[axis];
    } else {
      sizeDelta[axis] = size[axis];
      position[axis] = offset_[axis];
    }
  }
  rect.SetAnchors(anchorMin_, anchorMax_);
  rect.SetPivot(pivot_);
  rect.SetSizeDelta(sizeDelta);
  rect.SetAnchoredPosition(position);
}

Placement Center(Vec2 offset) { return Placement::At({0.5f, 0.5f}, {0.5f, 0.5f}, offset); }
Placement Top(float margin) { return Placement::At({0.5f, 1}, {0.5f, 1}, {0, -margin}); }
Placement Bottom(float margin) { return Placement::At({0.5f, 0}, {0.5f, 0}, {0, margin}); }
Placement Left(float margin) { return Placement::At({0, 0.5f}, {0, 0.5f}, {margin, 0}); }
Placement Right(float margin) { return Placement::At({1, 0.5f}, {1, 0.5f}, {-margin, 0}); }
Placement TopLeft(Vec2 margin) { return Placement::At({0, 1}, {0, 1}, {margin.x, -margin.y}); }
Placement TopRight(Vec2 margin) { return Placement::At({1, 1}, {1, 1}, {-margin.x, -margin.y}); }
Placement BottomLeft(Vec2 margin) { return Placement::At({0, 0}, {0, 0}, {margin.x, margin.y}); }
Placement BottomRight(Vec2 margin) { return Placement::At({1, 0}, {1, 0}, {-margin.x, margin.y}); }
Placement Fill(Insets insets) { return Placement::Between({0, 0}, {1, 1}, insets); }
Placement Fill(float inset) { return Fill(Insets::All(inset)); }

Placement TopBand(float height, float margin, float sides) {
  // Only x stretches, so the zero bottom and top insets have no effect; the y pivot of 1 makes the
  // height extend downward from the margin. TopBand(120, 14, 14) gives size delta {-28, 120} and
  // position {0, -14}.
  Placement p = Placement::Between({0, 1}, {1, 1}, {sides, 0, sides, 0});
  return p.Pivot({0.5f, 1}).Height(height).Move({0, -margin});
}

Placement BottomBand(float height, float margin, float sides) {
  Placement p = Placement::Between({0, 0}, {1, 0}, {sides, 0, sides, 0});
  return p.Pivot({0.5f, 0}).Height(height).Move({0, margin});
}

}  // namespace scenes::kit
