// A countdown that runs only while the game runs: one second off on every tick of the game clock.
#pragma once

#include "game/data/time/expire_timer.h"

namespace Games::TimeCustom {

class PlayTimeTimer : public TimerBase {
 public:
  double RemainingSeconds = 0;

  PlayTimeTimer() = default;
  // The clock holds the timer by address while it runs.
  PlayTimeTimer(const PlayTimeTimer&) = delete;
  PlayTimeTimer& operator=(const PlayTimeTimer&) = delete;
  ~PlayTimeTimer() override { Stop(); }

  bool IsExpired() const override { return RemainingSeconds <= 0; }
  double Remaining() const override { return IsExpired() ? 0.0 : RemainingSeconds; }
  void Start(double durationSeconds) override;
  void Stop() override;
  // A stopped timer with time left stays stopped; an expired one is stopped; a running one keeps running.
  void AddTime(double seconds) override;

  bool IsRunning() const { return _isRunning; }

 private:
  void OnSecondTick();

  bool _isRunning = false;
  bool _isSubscribed = false;
};

}  // namespace Games::TimeCustom
