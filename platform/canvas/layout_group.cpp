/*
 * Gives concrete groups their shared steps: collect the children that take part, record totals for
 * the layout above, find where the block starts and place each child. Distances are measured from
 * the top left corner, whatever anchors a child had before.
 */
#include "platform/canvas/layout_group.h"

#include "platform/scene/object.h"

namespace engine {

void LayoutGroup::SetPadding(Padding p) {
  padding_ = p;
  SetDirty();
}

void LayoutGroup::SetChildAlignment(ChildAlignment a) {
  alignment_ = a;
  SetDirty();
}

uint64_t LayoutGroup::Signature() const {
  uint64_t hash = LayoutController::Signature();
  for (const Object* child : Owner().Children()) {
    // Mixing the child pointers in order makes an added, removed or moved child change the hash.
    hash = Mix(hash, reinterpret_cast<uintptr_t>(child));
    hash = Mix(hash, child->ActiveSelf() ? 1 : 2);
    if (RectTransform* rect = child->Rect()) hash = Mix(hash, rect->SizeVersion());
  }
  return hash;
}

void LayoutGroup::CollectChildren() {
  children_.clear();
  for (Object* child : Owner().Children())
    if (Layout::Participates(*child)) children_.push_back(child->Rect());
}

void LayoutGroup::SetTotals(int axis, float min, float preferred, float flexible) {
  totalMin_[axis] = min;
  totalPreferred_[axis] = std::max(min, preferred);
  totalFlexible_[axis] = flexible;
}

float LayoutGroup::AlignmentAlong(int axis) const {
  int a = static_cast<int>(alignment_);
  // The enum runs row by row, three to a row: MiddleRight is 5, so 5 % 3 = 2 gives 1 across and 5
  // / 3 = 1 gives 0.5 down.
  return (axis == 0 ? a % 3 : a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float required) const {
  RectTransform* rect = Rect();
  float available = rect ? rect->Size()[axis] : 0;
  // With 300 available, 200 required and padding of 10 on both sides the surplus is 80, so a
  // centred block starts at 10 + 40 = 50.
  float surplus = available - (required + PaddingAlong(axis));
  return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentAlong(axis);
}

namespace {
void AnchorTopLeft(RectTransform& child) {
  Vec2 topLeft{0, 1};
  if (child.AnchorMin() == topLeft && child.AnchorMax() == topLeft) return;
  // Read before the anchors move, because the size delta is relative to them; once they coincide,
  // it is the size itself.
  Vec2 size = child.Size();
  child.SetAnchors(topLeft, topLeft);
  child.SetSizeDelta(size);
}
}  // namespace

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  AnchorTopLeft(child);
  Vec2 sizeDelta = child.SizeDelta();
  sizeDelta[axis] = size;
  child.SetSizeDelta(sizeDelta);
  Vec2 anchored = child.AnchoredPosition();
  // Canvas y runs up, so distances down are negative: pos 20, size 40 and pivot 0.5 give -20 - 20
  // = -40.
  anchored[axis] = axis == 0 ? pos + size * child.Pivot().x : -pos - size * (1 - child.Pivot().y);
  child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetChildPositionAlongAxis(RectTransform& child, int axis, float pos) {
  AnchorTopLeft(child);
  SetChildAlongAxis(child, axis, pos, child.Size()[axis]);
}

}  // namespace engine
