// Slides the view's content in along one axis with a small overshoot while it fades in, and back out
// while it fades out. Raycast blocking is left alone.
#pragma once

#include "ui/ui_base_animation.h"

namespace Korvex::Core::UI {

enum class MoveType { MoveX = 0, MoveY = 1 };

class UIMoveAnimation : public UIBaseAnimation {
 public:
  MoveType moveType = MoveType::MoveY;
  // Anchored positions on the axis of `moveType`: where the slide starts, overshoots to and rests.
  float startPos = 300;
  float middlePos = -10;
  float endPos = 0;
  float firstTime = 0.2f;
  float secondTime = 0.02f;

  IAnimation& OnStart() override;
  IAnimation& OnReverse() override;

 private:
  void SetAxis(engine::RectTransform& rect, float value) const;
  engine::Tween MoveAxis(engine::RectTransform& rect, float to, float duration) const;
};

}  // namespace Korvex::Core::UI
