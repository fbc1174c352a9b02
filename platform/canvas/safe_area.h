// Fits a full-screen panel to the screen's safe area by its anchors, when it is enabled, asked to, and
// whenever the screen or its safe area changes (a resized window, a banner strip taking the foot). The
// panel may still reach the bottom or top edge of the screen, and may be held to a portrait column.
#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace engine {

class SafeArea : public Component {
 public:
  bool IncludeBottom() const { return includeBottom_; }
  void SetIncludeBottom(bool on) { includeBottom_ = on; }
  bool IncludeTop() const { return includeTop_; }
  void SetIncludeTop(bool on) { includeTop_ = on; }
  // At most this wide for the screen's height (width / height, 0 for no limit): on a wider screen the
  // panel is a column centred on the safe area.
  float MaxAspect() const { return maxAspect_; }
  void SetMaxAspect(float aspect) { maxAspect_ = aspect; }

  // Sets the anchors from the screen's current safe area.
  void Apply();

 protected:
  void OnEnable() override { Apply(); }
  void LateUpdate() override;

 private:
  bool includeBottom_ = false;
  bool includeTop_ = false;
  float maxAspect_ = 0;
  // What the anchors were last set from.
  int width_ = 0;
  int height_ = 0;
  engine::Rect area_;
};

}  // namespace engine
