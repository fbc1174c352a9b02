#include "ui/ui_default_animation.h"

#include "platform/animation/tweens.h"

namespace Korvex::Core::UI {

IAnimation& UIDefaultAnimation::SetStartCompleteCallback(Action action) {
  onStartComplete_ = std::move(action);
  return *this;
}

IAnimation& UIDefaultAnimation::SetReverseCompleteCallback(Action action) {
  onReverseComplete_ = std::move(action);
  return *this;
}

IAnimation& UIDefaultAnimation::OnStart() {
  mainSequence.Kill();
  mainSequence = NewStartSequence();
  return *this;
}

IAnimation& UIDefaultAnimation::OnReverse() {
  mainSequence.Kill();
  mainSequence = NewReverseSequence();
  return *this;
}

IAnimation& UIDefaultAnimation::OnStop() {
  mainSequence.Pause();
  return *this;
}

void UIDefaultAnimation::InvokeStartComplete() {
  Action callback = std::move(onStartComplete_);
  onStartComplete_ = nullptr;
  if (callback) callback();
}

void UIDefaultAnimation::InvokeReverseComplete() {
  Action callback = std::move(onReverseComplete_);
  onReverseComplete_ = nullptr;
  if (callback) callback();
}

engine::Sequence UIDefaultAnimation::NewStartSequence() {
  engine::Sequence sequence = engine::Tweens::NewSequence();
  sequence.SetLink(*this).OnComplete([self = engine::Ref<UIDefaultAnimation>(this)] {
    if (self) self->InvokeStartComplete();
  });
  return sequence;
}

engine::Sequence UIDefaultAnimation::NewReverseSequence() {
  engine::Sequence sequence = engine::Tweens::NewSequence();
  sequence.SetLink(*this).OnComplete([self = engine::Ref<UIDefaultAnimation>(this)] {
    if (self) self->InvokeReverseComplete();
  });
  return sequence;
}

}  // namespace Korvex::Core::UI
