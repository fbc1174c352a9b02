// The show/hide motion a view plays: forwards to show, in reverse to hide, each reporting its end once
// through a one-shot callback. Every operation but the two callback properties returns the animation,
// so calls chain: `anim.SetReverseCompleteCallback(done).OnReverse()`.
#pragma once

#include <functional>

namespace Korvex::Core::UI {

using Action = std::function<void()>;

class IAnimation {
 public:
  virtual ~IAnimation() = default;

  virtual const Action& OnReverseCompleteCallback() const = 0;
  virtual void SetOnReverseCompleteCallback(Action action) = 0;
  virtual const Action& OnStartCompleteCallback() const = 0;
  virtual void SetOnStartCompleteCallback(Action action) = 0;

  virtual IAnimation& OnStart() = 0;
  virtual IAnimation& OnReverse() = 0;
  // Pauses the motion where it stands.
  virtual IAnimation& OnStop() = 0;
  // Each replaces the callback stored before.
  virtual IAnimation& SetStartCompleteCallback(Action action) = 0;
  virtual IAnimation& SetReverseCompleteCallback(Action action) = 0;
};

}  // namespace Korvex::Core::UI
