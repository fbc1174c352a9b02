#include "ui/ui_fade_animation.h"

#include "platform/animation/tweens.h"

namespace Korvex::Core::UI {

IAnimation& UIFadeAnimation::OnStart() { return Play(true); }

IAnimation& UIFadeAnimation::OnReverse() { return Play(false); }

IAnimation& UIFadeAnimation::Play(bool show) {
  mainSequence.Kill();
  engine::Sequence sequence = show ? NewStartSequence() : NewReverseSequence();
  if (engine::CanvasGroup* group = Group()) {
    group->SetBlocksRaycasts(show);
    group->SetAlpha(show ? 0 : 1);
    sequence.Append(engine::Tweens::Fade(*group, show ? 1 : 0, fadeTime));
  }
  mainSequence = sequence;
  return *this;
}

}  // namespace Korvex::Core::UI
