// Shrinks a full-screen panel's anchors to the device's safe area once, when it is created, letting it
// reach the bottom or the top screen edge when asked.
#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace Korvex::Core::UI {

class SafeArea : public engine::Component {
 public:
  bool includeBottom = false;
  bool includeTop = false;

  engine::Vec2 MinAnchor() const { return _minAnchor; }
  engine::Vec2 MaxAnchor() const { return _maxAnchor; }

 protected:
  void Awake() override;

 private:
  engine::Vec2 _minAnchor{0, 0};
  engine::Vec2 _maxAnchor{1, 1};
};

}  // namespace Korvex::Core::UI
