// Lays children out in a row or a column, with spacing between them. A group that controls its
// children's size along an axis gives each its layout size (min, preferred, then a share of the
// flexible space); forced expansion makes every child at least flexible 1.
#pragma once

#include "platform/canvas/layout_group.h"

namespace engine {

class BoxLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return spacing_; }
  void SetSpacing(float s);
  bool ChildControlWidth() const { return control_[0]; }
  bool ChildControlHeight() const { return control_[1]; }
  void SetChildControlWidth(bool on) { SetFlag(control_[0], on); }
  void SetChildControlHeight(bool on) { SetFlag(control_[1], on); }
  bool ChildForceExpandWidth() const { return expand_[0]; }
  bool ChildForceExpandHeight() const { return expand_[1]; }
  void SetChildForceExpandWidth(bool on) { SetFlag(expand_[0], on); }
  void SetChildForceExpandHeight(bool on) { SetFlag(expand_[1], on); }

 protected:
  explicit BoxLayoutGroup(bool vertical) : vertical_(vertical) {}
  void CalculateLayout(int axis) override;
  void SetLayout(int axis) override;

 private:
  void SetFlag(bool& flag, bool on);
  LayoutSizes ChildSizes(RectTransform& child, int axis) const;

  bool vertical_;
  float spacing_ = 0;
  bool control_[2] = {false, false};
  bool expand_[2] = {false, false};
};

class HorizontalLayoutGroup : public BoxLayoutGroup {
 public:
  HorizontalLayoutGroup() : BoxLayoutGroup(false) {}
};

class VerticalLayoutGroup : public BoxLayoutGroup {
 public:
  VerticalLayoutGroup() : BoxLayoutGroup(true) {}
};

}  // namespace engine
