// Overrides the sizes a layout reads for its object; a negative value leaves the size to the object's
// other components. It may also take its object out of its parent's layout.
#pragma once

#include "platform/canvas/layout.h"

namespace engine {

class LayoutElement : public Component {
 public:
  float MinWidth() const { return min_[0]; }
  float MinHeight() const { return min_[1]; }
  float PreferredWidth() const { return preferred_[0]; }
  float PreferredHeight() const { return preferred_[1]; }
  float FlexibleWidth() const { return flexible_[0]; }
  float FlexibleHeight() const { return flexible_[1]; }
  void SetMinWidth(float v) { Set(min_[0], v); }
  void SetMinHeight(float v) { Set(min_[1], v); }
  void SetPreferredWidth(float v) { Set(preferred_[0], v); }
  void SetPreferredHeight(float v) { Set(preferred_[1], v); }
  void SetFlexibleWidth(float v) { Set(flexible_[0], v); }
  void SetFlexibleHeight(float v) { Set(flexible_[1], v); }
  bool IgnoreLayout() const { return ignoreLayout_; }
  void SetIgnoreLayout(bool ignore);

  LayoutSizes Sizes(int axis) const { return {min_[axis], preferred_[axis], flexible_[axis]}; }

 protected:
  void OnEnable() override { Layout::MarkDirty(Owner()); }
  void OnDisable() override { Layout::MarkDirty(Owner()); }

 private:
  void Set(float& field, float value);

  float min_[2] = {-1, -1};
  float preferred_[2] = {-1, -1};
  float flexible_[2] = {-1, -1};
  bool ignoreLayout_ = false;
};

}  // namespace engine
