/*
 * Turns each measured step into scaled and unscaled time: 0.4 is cut to 0.25, which at time scale
 * 0.5 adds 0.125 to scaled time.
 */
#include "platform/scene/time.h"

#include <algorithm>

#include "platform/base/clock.h"

namespace engine {

double Time::Realtime() { return Clock::RealtimeSinceStartup(); }

void Time::Advance(float unscaledDelta) {
  unscaledDelta = std::clamp(unscaledDelta, 0.0f, kMaxDelta);
  unscaledDelta_ = unscaledDelta;
  delta_ = unscaledDelta * timeScale_;
  unscaledTime_ += unscaledDelta;
  time_ += delta_;
  ++frame_;
}

void Time::Reset() {
  delta_ = unscaledDelta_ = 0;
  time_ = unscaledTime_ = 0;
  frame_ = 0;
  timeScale_ = 1;
}

}  // namespace engine
