// The spinner overlay: it fades in while popping from 1.1 to its size, then spins `rotateTarget` one
// turn clockwise every 360 / `rotateSpeed` seconds until it closes.
#pragma once

#include "ui/loading_overlay_base.h"

namespace Korvex::Core::UI {

class LoadingItem : public LoadingOverlayBase {
 public:
  static constexpr float IntroFadeDuration = 0.2f;
  static constexpr float IntroScaleDuration = 0.25f;

  engine::Ref<engine::Object> rotateTarget;
  // Degrees per second.
  float rotateSpeed = 360;

 protected:
  void PlayIntro() override;
  void StopIntroTweens() override;
  void ResetVisualStateForPool() override;

 private:
  engine::Tween _rotateTween;
  engine::Tween _introFadeTween;
  engine::Tween _introScaleTween;
};

}  // namespace Korvex::Core::UI
