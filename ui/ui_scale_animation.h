// Pops the view's content in: it grows past its size while fading in and settles; on hiding it swells a
// little, then shrinks while fading out. Raycast blocking is left alone.
#pragma once

#include "ui/ui_base_animation.h"

namespace Korvex::Core::UI {

class UIScaleAnimation : public UIBaseAnimation {
 public:
  // Uniform local scales.
  float startSize = 0.7f;
  float middleSize = 1.05f;
  float endSize = 1;
  float firstTime = 0.2f;
  float secondTime = 0.1f;

  IAnimation& OnStart() override;
  IAnimation& OnReverse() override;
};

}  // namespace Korvex::Core::UI
