// The instant show/hide animation: nothing moves, and each direction reports its end on the tweening
// library's next update (never inside the call that starts it). Base of every animation kind.
#pragma once

#include "platform/animation/tween.h"
#include "platform/scene/component.h"
#include "ui/i_animation.h"

namespace Korvex::Core::UI {

class UIDefaultAnimation : public engine::Component, public IAnimation {
 public:
  const Action& OnReverseCompleteCallback() const override { return onReverseComplete_; }
  void SetOnReverseCompleteCallback(Action action) override { onReverseComplete_ = std::move(action); }
  const Action& OnStartCompleteCallback() const override { return onStartComplete_; }
  void SetOnStartCompleteCallback(Action action) override { onStartComplete_ = std::move(action); }

  IAnimation& SetStartCompleteCallback(Action action) override;
  IAnimation& SetReverseCompleteCallback(Action action) override;
  IAnimation& OnStart() override;
  IAnimation& OnReverse() override;
  IAnimation& OnStop() override;

 protected:
  // Each clears its callback before calling it, so a callback fires at most once per Set...Callback and
  // one stored while it runs is kept for the next end.
  void InvokeStartComplete();
  void InvokeReverseComplete();

  // A new sequence that plays at once, ends with this component and calls the start (or reverse)
  // callback when it completes.
  engine::Sequence NewStartSequence();
  engine::Sequence NewReverseSequence();

  // The sequence the animation owns now; killing it never completes it.
  engine::Sequence mainSequence;

 private:
  Action onStartComplete_;
  Action onReverseComplete_;
};

}  // namespace Korvex::Core::UI
