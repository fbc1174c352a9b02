// One-shot waits that call back once they are over, each on a routine of the component the caller names:
// the callback never runs when that component's object is deactivated or destroyed first.
#pragma once

#include <functional>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace Korvex::Core {

class CoroutineExtension {
 public:
  using Callback = std::function<void()>;

  static engine::RoutineHandle DelayFrame(engine::Component& mono, Callback callback = {});
  // Engine seconds: frame time, which the game speed never changes.
  static engine::RoutineHandle Delay(engine::Component& mono, float seconds, Callback callback = {});
  // Seconds of real time, whatever the time scale.
  static engine::RoutineHandle DelayUnscaled(engine::Component& mono, float seconds, Callback callback = {});
  // Checked once a frame from the next frame on.
  static engine::RoutineHandle WaitUntil(engine::Component& mono, std::function<bool()> predicate,
                                         Callback callback = {});
  // The end of the current frame, after it has been drawn.
  static engine::RoutineHandle WaitEndOfFrame(engine::Component& mono, Callback callback = {});
};

}  // namespace Korvex::Core
