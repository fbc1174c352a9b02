/*
 * Turns anchors, pivot, anchored position and size delta into a size and a local position in the
 * parent's rectangle. The setters store their input and call Recompute, which goes on to child
 * rectangles when this one's size or pivot changed; the world-space queries map the resulting
 * local rectangle through LocalToWorld.
 */
#include "platform/scene/rect_transform.h"

#include <algorithm>

#include "platform/scene/object.h"

namespace engine {

Rect RectTransform::ParentRect() const {
  Transform* parent = Parent();
  RectTransform* rect = parent ? parent->AsRect() : nullptr;
  return rect ? rect->LocalRect() : Rect{};
}

void RectTransform::Recompute(bool rectChanged) {
  Rect parent = ParentRect();
  Vec2 refMin{parent.x + anchorMin_.x * parent.width, parent.y + anchorMin_.y * parent.height};
  Vec2 refMax{parent.x + anchorMax_.x * parent.width, parent.y + anchorMax_.y * parent.height};
  // With a parent 200 wide and its pivot centred, parent.x is -100; anchors 0 and 1 give
  // references -100 and 100, so a size delta of -20 yields a width of 180.
  Vec2 size = (refMax - refMin) + sizeDelta_;
  Vec2 position = refMin + (refMax - refMin) * pivot_ + anchoredPosition_;
  bool sizeChanged = size != size_;
  bool moved = position != position_;
  // Stored before the children are visited, because their ParentRect reads size_ through
  // LocalRect.
  size_ = size;
  position_ = position;
  if (sizeChanged) ++sizeVersion_;
  if (moved) MarkDirty();
  // The children are placed in this rectangle, which moves under them when its size or pivot changes.
  if (sizeChanged || rectChanged)
    for (Object* child : owner_->Children())
      if (RectTransform* r = child->GetTransform().AsRect()) r->Recompute();
}

void RectTransform::SetAnchorMin(Vec2 a) {
  anchorMin_ = a;
  Recompute();
}
void RectTransform::SetAnchorMax(Vec2 a) {
  anchorMax_ = a;
  Recompute();
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Recompute();
}
void RectTransform::SetPivot(Vec2 p) {
  pivot_ = p;
  Recompute(true);
}
void RectTransform::SetAnchoredPosition(Vec2 p) {
  if (p == anchoredPosition_) return;
  anchoredPosition_ = p;
  Recompute();
}
void RectTransform::SetSizeDelta(Vec2 s) {
  if (s == sizeDelta_) return;
  sizeDelta_ = s;
  Recompute();
}

void RectTransform::SetSize(Vec2 size) {
  Rect parent = ParentRect();
  Vec2 anchorSpan{(anchorMax_.x - anchorMin_.x) * parent.width,
                  (anchorMax_.y - anchorMin_.y) * parent.height};
  // Inverts the sum in Recompute: for a width of 150 over an anchor span of 200 the delta is -50.
  SetSizeDelta(size - anchorSpan);
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  pivot_ = {0.5f, 0.5f};
  sizeDelta_ = {-(left + right), -(bottom + top)};
  // With left 10 and right 30 in a parent spanning -100 to 100, the width is 160 and the centre
  // -10, so the edges fall at -90 and 70.
  anchoredPosition_ = {(left - right) * 0.5f, (bottom - top) * 0.5f};
  Recompute(true);
}

void RectTransform::SetPivotLocalPosition(Vec2 p) {
  Rect parent = ParentRect();
  Vec2 refMin{parent.x + anchorMin_.x * parent.width, parent.y + anchorMin_.y * parent.height};
  Vec2 refMax{parent.x + anchorMax_.x * parent.width, parent.y + anchorMax_.y * parent.height};
  // Solves Recompute's position formula for the anchored position, leaving anchors and pivot as
  // they are.
  SetAnchoredPosition(p - (refMin + (refMax - refMin) * pivot_));
}

Vec2 RectTransform::Size() const { return size_; }

Rect RectTransform::LocalRect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }

void RectTransform::WorldCorners(Vec2 out[4]) const {
  Rect r = LocalRect();
  const Affine2& m = LocalToWorld();
  out[0] = m.Apply({r.x, r.y});
  out[1] = m.Apply({r.x, r.YMax()});
  out[2] = m.Apply({r.XMax(), r.YMax()});
  out[3] = m.Apply({r.XMax(), r.y});
}

Rect RectTransform::WorldRect() const {
  Vec2 c[4];
  WorldCorners(c);
  // Rotation can put any corner at an extreme, so all four are compared.
  float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
  return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
  Vec2 local = LocalToWorld().Inverse().Apply(world);
  return LocalRect().Contains(local);
}

}  // namespace engine
