// Scales a canvas with the screen: a reference resolution and how far to follow the screen's width (0)
// or height (1), blended in log space so that halfway between is fair to both.
#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace engine {

class CanvasScaler : public Component {
 public:
  Vec2 ReferenceResolution() const { return reference_; }
  void SetReferenceResolution(Vec2 size) { reference_ = size; }
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match) { match_ = match; }

  // Device pixels per canvas unit for a screen of this pixel size.
  float ScaleFor(int width, int height) const;

 private:
  Vec2 reference_{1080, 1920};
  float match_ = 0;
};

}  // namespace engine
