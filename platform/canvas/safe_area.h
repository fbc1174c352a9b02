// Fits a full-screen panel to the screen's safe area by its anchors, when it is enabled or asked to.
// The panel may still reach the bottom or top edge of the screen.
#pragma once

#include "platform/scene/component.h"

namespace engine {

class SafeArea : public Component {
 public:
  bool IncludeBottom() const { return includeBottom_; }
  void SetIncludeBottom(bool on) { includeBottom_ = on; }
  bool IncludeTop() const { return includeTop_; }
  void SetIncludeTop(bool on) { includeTop_ = on; }

  // Sets the anchors from the screen's current safe area.
  void Apply();

 protected:
  void OnEnable() override { Apply(); }

 private:
  bool includeBottom_ = false;
  bool includeTop_ = false;
};

}  // namespace engine
