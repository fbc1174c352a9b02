// Delayed work on the main thread: a callback after a number of real-time seconds, whatever the time
// scale and the game speed. The wait is a routine of the TimerHelper object and ends with it; there is no
// cancel. From the quit notification on, waiting callbacks are dropped.
#pragma once

#include <functional>

#include "core/mono_singleton.h"

namespace Korvex::SDK {

class TimerHelper : public Core::MonoSingleton<TimerHelper> {
 public:
  // Makes the helper when there is none (in the active scene). Nothing while quitting.
  static void Schedule(float seconds, std::function<void()> callback);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::ListenerId quitListener_ = 0;
};

}  // namespace Korvex::SDK
