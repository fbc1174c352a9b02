/*
 * Totals the children's minimum, preferred and flexible sizes for an axis, then places the
 * children from those totals. CalculateLayout has to run for an axis before SetLayout, and for
 * axis 0 before axis 1, because only axis 0 collects the children. Both passes read a child
 * through ChildSizes, so they agree on its sizes.
 */
#include "platform/canvas/box_layout_group.h"

#include <algorithm>

#include "platform/scene/object.h"

namespace engine {

void BoxLayoutGroup::SetSpacing(float s) {
  spacing_ = s;
  SetDirty();
}

void BoxLayoutGroup::SetFlag(bool& flag, bool on) {
  flag = on;
  SetDirty();
}

LayoutSizes BoxLayoutGroup::ChildSizes(RectTransform& child, int axis) const {
  LayoutSizes s;
  if (control_[axis]) {
    s = Layout::SizesOf(child.Owner(), axis);
  } else {
    // An uncontrolled child counts with its present size as both minimum and preferred; expansion
    // can still widen its cell, but not the child.
    s.min = s.preferred = child.Size()[axis];
    s.flexible = 0;
  }
  if (expand_[axis]) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

void BoxLayoutGroup::CalculateLayout(int axis) {
  if (axis == 0) CollectChildren();
  float padding = PaddingAlong(axis);
  float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
  // True when the axis runs across the stacking direction: a column on axis 0, a row on axis 1.
  bool across = vertical_ != (axis == 1);
  for (RectTransform* child : Children()) {
    LayoutSizes s = ChildSizes(*child, axis);
    if (across) {
      totalMin = std::max(s.min + padding, totalMin);
      totalPreferred = std::max(s.preferred + padding, totalPreferred);
      totalFlexible = std::max(s.flexible, totalFlexible);
    } else {
      totalMin += s.min + spacing_;
      totalPreferred += s.preferred + spacing_;
      totalFlexible += s.flexible;
    }
  }
  if (!across && !Children().empty()) {
    // The loop adds one gap per child, which is one too many: padding 20, two children of 100 and
    // spacing 10 give 240, less 10 is 230.
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  SetTotals(axis, totalMin, totalPreferred, totalFlexible);
}

void BoxLayoutGroup::SetLayout(int axis) {
  RectTransform* rect = Rect();
  if (!rect) return;
  float size = rect->Size()[axis];
  bool across = vertical_ != (axis == 1);
  if (across) {
    float inner = size - PaddingAlong(axis);
    for (RectTransform* child : Children()) {
      LayoutSizes s = ChildSizes(*child, axis);
      float required = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
      float start = StartOffset(axis, required);
      if (control_[axis]) {
        SetChildAlongAxis(*child, axis, start, required);
      } else {
        float inCell = (required - child->Size()[axis]) * AlignmentAlong(axis);
        SetChildPositionAlongAxis(*child, axis, start + inCell);
      }
    }
    return;
  }

  LayoutSizes total = LayoutSize(axis);
  float pos = axis == 0 ? GetPadding().left : GetPadding().top;
  float flexibleShare = 0;
  float surplus = size - total.preferred;
  if (surplus > 0) {
    // Without flexible children the whole block is aligned; otherwise a size of 500 against
    // preferred 300 and flexible 2 gives 100 per unit.
    if (total.flexible == 0)
      pos = StartOffset(axis, total.preferred - PaddingAlong(axis));
    else
      flexibleShare = surplus / total.flexible;
  }
  // Between the minimum and the preferred total, every child gets the same fraction of its range.
  float minToPreferred = 0;
  // Equal totals would divide by zero. With minimum 100, preferred 300 and size 200 the fraction
  // is 0.5.
  if (total.min != total.preferred)
    minToPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
  for (RectTransform* child : Children()) {
    LayoutSizes s = ChildSizes(*child, axis);
    float childSize = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * flexibleShare;
    if (control_[axis]) {
      SetChildAlongAxis(*child, axis, pos, childSize);
    } else {
      float inCell = (childSize - child->Size()[axis]) * AlignmentAlong(axis);
      SetChildPositionAlongAxis(*child, axis, pos + inCell);
    }
    pos += childSize + spacing_;
  }
}

}  // namespace engine
