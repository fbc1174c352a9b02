// Whether this start is the first ever, or the first of a new UTC day, week or month, by comparing its date
// with the stored date of the previous one ("gt_last_login", Unix seconds of that date's midnight), and
// the time left to the next day, week and month. The flags are all false until the check-in has run, and
// describe the start at which it ran. Before a check-in, times are measured from the engine clock's now.
#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

namespace Korvex::Core {

class GameTime {
 public:
  static constexpr std::string_view KEY_LAST_LOGIN = "gt_last_login";

  bool IsFirstSessionAllTime() const { return firstSessionAllTime_; }
  bool IsFirstSessionInDay() const { return firstSessionInDay_; }
  bool IsFirstLoginInWeek() const { return firstLoginInWeek_; }
  bool IsNewMonth() const { return newMonth_; }

  // The check-in, with the time of this start (UTC).
  void Init(std::chrono::sys_seconds currentUtcTime);

  // Unix seconds of the start time plus the whole seconds of real time since the check-in.
  int64_t CurrentTimestamp() const;
  // To the next UTC midnight, the next Monday midnight and the first of the next month, less the real time
  // since the check-in.
  int64_t SecondsToNextDay() const;
  int64_t SecondsToNextWeek() const;
  int64_t SecondsToNextMonth() const;

  // Another week when the week numbers differ (weeks begin on Monday; week 1 is the first with four days
  // in its year, and late December keeps its own year's numbers) or the dates lie 7 days or more apart.
  static bool CheckIsNewWeek(std::chrono::sys_days last, std::chrono::sys_days current);
  static int WeekNumber(std::chrono::sys_days date);

 private:
  std::chrono::sys_seconds StartTime() const;
  int64_t ElapsedRealSeconds() const;
  int64_t SecondsTo(std::chrono::sys_days target) const;

  bool firstSessionAllTime_ = false;
  bool firstSessionInDay_ = false;
  bool firstLoginInWeek_ = false;
  bool newMonth_ = false;
  bool checkedIn_ = false;
  std::chrono::sys_seconds loginTime_{};
  double loginRealTime_ = 0;
  std::chrono::sys_days lastLoginDate_{};
};

}  // namespace Korvex::Core
