/*
 * Runs the life of an overlay. Open stores the callbacks, resets the transform, plays the derived
 * class's intro and starts the timer; Close plays the outro, whose end leads to FinishClose, which
 * reports and returns the object to its pool. OnDisable stops the motion and restores the default
 * state, so a pooled overlay does not carry over its last use.
 */
#include "ui/loading_overlay_base.h"

#include "core/coroutine_extension.h"
#include "core/kx_pool.h"
#include "core/mono_extension.h"
#include "platform/animation/tweens.h"

namespace Korvex::Core::UI {

void LoadingOverlayBase::Open(bool autoClose, float autoCloseTime, Action onOpened, Action onClosed) {
  OnOpened = std::move(onOpened);
  OnClosed = std::move(onClosed);
  // Tweens of an earlier run are stopped first, or they would keep writing to the transform and
  // alpha that are set below.
  StopIntroTweens();
  KillCloseTweens();
  MonoExtension::Show(Owner());
  ResetTransformForSpawn();
  PlayIntro();
  if (autoClose) {
    _autoCloseTween.Kill();
    _autoCloseTween = engine::Tweens::DelayedCall(autoCloseTime,
                                                  [self = engine::Ref<LoadingOverlayBase>(this)] {
                                                    if (self) self->Close();
                                                  })
                          .SetUnscaled()
                          .SetLink(*this);
  }
}

void LoadingOverlayBase::Close() {
  StopIntroTweens();
  _autoCloseTween.Kill();
  KillCloseTweens();
  if (engine::CanvasGroup* group = OverlayGroup())
    _closeFadeTween = engine::Tweens::Fade(*group, 0, CloseDuration).SetUnscaled();
  // The scale tween carries the end of the close, since it runs with or without a canvas group;
  // the fade has the same length.
  _closeScaleTween = engine::Tweens::Scale(GetTransform(), 0.95f, CloseDuration)
                         .SetUnscaled()
                         .OnComplete([self = engine::Ref<LoadingOverlayBase>(this)] {
                           if (self) self->FinishClose();
                         });
}

void LoadingOverlayBase::ResetTransformForSpawn() {
  engine::RectTransform* rect = Rect();
  // The root's size and position are read once, on the first call, and later calls write them
  // back. Reading them again after a use could take a changed layout for the default.
  if (!_rootDefaultsCached) {
    _rootDefaultsCached = true;
    if (rect) {
      _defaultRootSizeDelta = rect->SizeDelta();
      _defaultRootAnchoredPosition = rect->AnchoredPosition();
    }
  }
  engine::Transform& transform = GetTransform();
  transform.SetLocalRotation(0);
  transform.SetLocalScale(1);
  if (rect) {
    rect->SetSizeDelta(_defaultRootSizeDelta);
    rect->SetAnchoredPosition(_defaultRootAnchoredPosition);
  } else {
    transform.SetLocalPosition(engine::Vec3(0, 0, 0));
  }
}

void LoadingOverlayBase::ResetVisualStateForPool() { ResetTransformForSpawn(); }

void LoadingOverlayBase::OnDisable() {
  // The tweens go before the reset, so that none of them can overwrite it.
  KillAllTweens();
  ResetVisualStateForPool();
}

void LoadingOverlayBase::FinishClose() {
  // Moved out and cleared before the call, so the callback runs once even if it leads back here.
  Action closed = std::move(OnClosed);
  OnClosed = nullptr;
  if (closed) closed();
  KillAllTweens();
  // By the next frame the tween callback that led here has returned. The reference is tested
  // because the overlay may be destroyed in the meantime.
  CoroutineExtension::DelayFrame(*this, [self = engine::Ref<LoadingOverlayBase>(this)] {
    if (self) KXPool::DeSpawn(&self->Owner(), 0);
  });
}

void LoadingOverlayBase::InvokeOpened() {
  Action opened = std::move(OnOpened);
  OnOpened = nullptr;
  if (opened) opened();
}

void LoadingOverlayBase::KillCloseTweens() {
  _closeFadeTween.Kill();
  _closeScaleTween.Kill();
}

void LoadingOverlayBase::KillAllTweens() {
  StopIntroTweens();
  _autoCloseTween.Kill();
  KillCloseTweens();
}

}  // namespace Korvex::Core::UI
