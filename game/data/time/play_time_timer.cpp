/*
 * Keeps the countdown subscribed to the clock's second tick exactly while it runs; expiry, Stop
 * and destruction all end the subscription.
 */
#include "game/data/time/play_time_timer.h"

#include <algorithm>

#include "game/data/time/time_manager_vell.h"

namespace Games::TimeCustom {

void PlayTimeTimer::Start(double durationSeconds) {
  // NaN also becomes 0 here, because the comparison inside std::max fails.
  RemainingSeconds = std::max(0.0, durationSeconds);
  if (IsExpired()) {
    Stop();
    return;
  }
  _isRunning = true;
  if (!_isSubscribed) {
    TimeManagerVell::SubscribeSecondTick(this, &PlayTimeTimer::OnSecondTick);
    _isSubscribed = true;
  }
}

void PlayTimeTimer::Stop() {
  _isRunning = false;
  if (_isSubscribed) {
    TimeManagerVell::UnsubscribeSecondTick(this, &PlayTimeTimer::OnSecondTick);
    _isSubscribed = false;
  }
}

void PlayTimeTimer::AddTime(double seconds) {
  if (!(seconds > 0)) return;
  RemainingSeconds += seconds;
  if (IsExpired()) Stop();
}

void PlayTimeTimer::OnSecondTick() {
  if (!_isRunning || IsExpired()) return;
  // A start of 2.5 goes 1.5, 0.5, then -0.5, which is clamped to 0: three ticks.
  RemainingSeconds -= 1;
  if (RemainingSeconds <= 0) {
    RemainingSeconds = 0;
    Stop();
  }
}

}  // namespace Games::TimeCustom
