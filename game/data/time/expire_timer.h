// Timers over the game clock. An ExpireTimer holds an absolute end time in Unix seconds that its owner
// persists: 0 is idle, a future time is running, a past time is expired.
#pragma once

#include <cstdint>

namespace Games::TimeCustom {

class TimerBase {
 public:
  virtual ~TimerBase() = default;
  virtual bool IsExpired() const = 0;
  // Seconds left; 0 once expired.
  virtual double Remaining() const = 0;
  virtual void Start(double durationSeconds) = 0;
  virtual void Stop() = 0;
  // Ignored for 0 or less.
  virtual void AddTime(double seconds) = 0;
};

class ExpireTimer : public TimerBase {
 public:
  int64_t EndTime = 0;

  bool IsExpired() const override;
  double Remaining() const override;
  // A duration of 0 or less is expired at once.
  void Start(double durationSeconds) override;
  void Stop() override { EndTime = 0; }
  // An expired timer ends `seconds` from now, a running one `seconds` after its old end.
  void AddTime(double seconds) override;

  // Rounded up to whole seconds, saturating.
  static int64_t ToWholeSeconds(double seconds);
};

class CooldownTimer : public ExpireTimer {
 public:
  bool IsReady() const { return IsExpired(); }
  void Trigger(double durationSeconds) { Start(durationSeconds); }
};

}  // namespace Games::TimeCustom
