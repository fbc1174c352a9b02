// Base of the blocking overlays the loading service shows: it opens with an intro that reports
// "opened" when it ends, may close itself after a time, closes with an outro that reports "closed", and
// then goes back to its pool one frame later. All its motion runs on unscaled time.
#pragma once

#include "platform/animation/tween.h"
#include "platform/canvas/canvas_group.h"
#include "platform/scene/object.h"
#include "ui/i_animation.h"

namespace Korvex::Core::UI {

class LoadingOverlayBase : public engine::Component {
 public:
  static constexpr float CloseDuration = 0.2f;

  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::CanvasGroup* OverlayGroup() const { return canvasGroup.Get(); }

  // The close after `autoCloseTime` seconds counts from this call, not from the end of the intro.
  void Open(bool autoClose, float autoCloseTime, Action onOpened, Action onClosed);
  // Fades out while shrinking a little, then finishes the close.
  virtual void Close();
  // Rotation none, scale 1, and the size and anchored position the overlay had when first opened.
  void ResetTransformForSpawn();

 protected:
  virtual void ResetVisualStateForPool();
  virtual void PlayIntro() = 0;
  virtual void StopIntroTweens() = 0;
  void OnDisable() override;

  // Reports "closed" once, stops every tween and gives the overlay back to its pool on the next frame.
  void FinishClose();
  void InvokeOpened();
  void KillCloseTweens();
  void KillAllTweens();

  engine::Tween _autoCloseTween;
  Action OnOpened;
  Action OnClosed;

 private:
  engine::Tween _closeFadeTween;
  engine::Tween _closeScaleTween;
  engine::Vec2 _defaultRootSizeDelta{0, 0};
  engine::Vec2 _defaultRootAnchoredPosition{0, 0};
  bool _rootDefaultsCached = false;
};

}  // namespace Korvex::Core::UI
