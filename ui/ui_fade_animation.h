// Fades the view's canvas group in to show it and out to hide it; the view takes the pointer only while
// it is shown or fading in.
#pragma once

#include "ui/ui_base_animation.h"

namespace Korvex::Core::UI {

class UIFadeAnimation : public UIBaseAnimation {
 public:
  float fadeTime = 0.25f;

  IAnimation& OnStart() override;
  IAnimation& OnReverse() override;

 private:
  IAnimation& Play(bool show);
};

}  // namespace Korvex::Core::UI
