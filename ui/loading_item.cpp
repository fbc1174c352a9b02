/*
 * Plays the spinner's intro as a fade, a scale and an endless turn running side by side. The end
 * of the scale tween reports "opened", so the report does not depend on a canvas group being set.
 */
#include "ui/loading_item.h"

#include "platform/animation/tweens.h"

namespace Korvex::Core::UI {

void LoadingItem::PlayIntro() {
  engine::CanvasGroup* group = OverlayGroup();
  if (group) {
    group->SetAlpha(0);
    _introFadeTween = engine::Tweens::Fade(*group, 1, IntroFadeDuration).SetUnscaled();
  }
  GetTransform().SetLocalScale(1.1f);
  _introScaleTween = engine::Tweens::Scale(GetTransform(), 1, IntroScaleDuration)
                         .SetEase(engine::Ease::OutBack)
                         .SetUnscaled()
                         .OnComplete([self = engine::Ref<LoadingItem>(this)] {
                           if (self) self->InvokeOpened();
                         });
  if (engine::Object* target = rotateTarget.Get(); target && rotateSpeed > 0) {
    engine::Transform& t = target->GetTransform();
    // At 360 degrees per second a turn takes 360 / 360 = 1 s, at 180 it takes 2 s. The linear ease
    // keeps the speed even from one loop to the next, and the check above keeps a zero speed out
    // of the division.
    _rotateTween =
        engine::Tweens::RotateLocal(t, t.LocalRotation() - 360, 360 / rotateSpeed, engine::RotateMode::Full)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1)
            .SetUnscaled();
  }
}

void LoadingItem::StopIntroTweens() {
  _rotateTween.Kill();
  _introFadeTween.Kill();
  _introScaleTween.Kill();
}

void LoadingItem::ResetVisualStateForPool() {
  LoadingOverlayBase::ResetVisualStateForPool();
  // Killing the spin leaves the target at the angle it had reached, and a reused overlay would
  // start from there.
  if (engine::Object* target = rotateTarget.Get()) target->GetTransform().SetLocalRotation(0);
}

}  // namespace Korvex::Core::UI
