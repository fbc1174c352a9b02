// The pressable button of the tab views: it grows while pressed and settles back when released, and a
// press plays the click sound.
#pragma once

#include "platform/animation/ease.h"
#include "platform/animation/tween.h"
#include "platform/canvas/button.h"

namespace Games {

class CustomButton : public engine::Button {
 public:
  // Kept on the template; the tweens go by baseScale and maxScale.
  float scaleValue = 0.1f;
  float scaleTime = 0.2f;
  float easingTime = 0.05f;
  engine::Ease ease = engine::Ease::Linear;
  float baseScale = 1;
  float maxScale = 1.1f;

  void OnPointerDown(const engine::PointerEventData& event) override;
  void OnPointerUp(const engine::PointerEventData& event) override;
  void PlayClickSound();

 protected:
  // A button hidden while held would otherwise keep its pressed size.
  void OnDisable() override;

 private:
  engine::Tween _btnTween;
};

}  // namespace Games
