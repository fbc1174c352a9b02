// Base of the layout groups: the padding, the alignment of the children's block and the children that
// take part, with the totals a group reports to a layout above it.
#pragma once

#include <vector>

#include "platform/canvas/layout.h"

namespace engine {

class RectTransform;

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

enum class ChildAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class LayoutGroup : public LayoutController, public ILayoutElement {
 public:
  Padding GetPadding() const { return padding_; }
  void SetPadding(Padding p);
  ChildAlignment GetChildAlignment() const { return alignment_; }
  void SetChildAlignment(ChildAlignment a);

  LayoutSizes LayoutSize(int axis) const override {
    return {totalMin_[axis], totalPreferred_[axis], totalFlexible_[axis]};
  }

 protected:
  LayoutGroup() : LayoutController(false) {}
  uint64_t Signature() const override;

  // Gathers the children that take part; groups call it when they calculate the width.
  void CollectChildren();
  const std::vector<RectTransform*>& Children() const { return children_; }
  void SetTotals(int axis, float min, float preferred, float flexible);
  float PaddingAlong(int axis) const {
    return axis == 0 ? padding_.left + padding_.right : padding_.top + padding_.bottom;
  }
  // Where a block of `required` size (without padding) starts along an axis, measured from the left
  // or top edge, for the group's alignment.
  float StartOffset(int axis, float required) const;
  // 0, 0.5 or 1: how far along the free space the alignment puts the block.
  float AlignmentAlong(int axis) const;
  // Places a child (anchored to the top left corner) at `pos` from the left or top edge with `size`.
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
  // The same, keeping the child's size.
  static void SetChildPositionAlongAxis(RectTransform& child, int axis, float pos);

 private:
  Padding padding_;
  ChildAlignment alignment_ = ChildAlignment::UpperLeft;
  std::vector<RectTransform*> children_;
  float totalMin_[2] = {0, 0};
  float totalPreferred_[2] = {0, 0};
  float totalFlexible_[2] = {0, 0};
};

}  // namespace engine
