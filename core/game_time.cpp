/*
 * Keeps a clock anchored on the time given to Init and compares UTC dates to detect a new day,
 * week or month. Init pairs the login time with a realtime reading and records the date in local
 * storage; later queries count the real seconds elapsed since that reading. Before Init they start
 * from the engine clock's current time, with nothing elapsed.
 */
#include "core/game_time.h"

#include <cmath>

#include "core/convert_time_extension.h"
#include "core/local_storage_utils.h"
#include "platform/base/clock.h"
#include "platform/base/numbers.h"

namespace Korvex::Core {

using namespace std::chrono;

void GameTime::Init(sys_seconds currentUtcTime) {
  loginTime_ = currentUtcTime;
  loginRealTime_ = engine::Clock::RealtimeSinceStartup();
  checkedIn_ = true;
  sys_days current = floor<days>(loginTime_);

  if (!LocalStorageUtils::HasKey(KEY_LAST_LOGIN)) {
    firstSessionAllTime_ = firstSessionInDay_ = firstLoginInWeek_ = newMonth_ = true;
    lastLoginDate_ = current;
    LocalStorageUtils::SetLong(KEY_LAST_LOGIN, sys_seconds(lastLoginDate_).time_since_epoch().count());
    return;
  }
  firstSessionAllTime_ = false;
  // A damaged entry reads as 0: 1 January 1970.
  sys_days last = floor<days>(sys_seconds(seconds(LocalStorageUtils::GetLong(KEY_LAST_LOGIN, 0))));
  if (current <= last) {
    // The same day, or an earlier one when the device clock went back; the later date stays recorded.
    firstSessionInDay_ = firstLoginInWeek_ = newMonth_ = false;
    return;
  }
  firstSessionInDay_ = true;
  firstLoginInWeek_ = CheckIsNewWeek(last, current);
  year_month_day a{last};
  year_month_day b{current};
  newMonth_ = a.year() != b.year() || a.month() != b.month();
  lastLoginDate_ = current;
  LocalStorageUtils::SetLong(KEY_LAST_LOGIN, sys_seconds(lastLoginDate_).time_since_epoch().count());
}

// Weeks start on Monday, and `o` is the day offset of week 1, negative when that week began in the
// old year. Days before it take their number from 31 December. For Friday 1 January 2021, w = 4, o
// = 3 and d - o = -3; 31 December 2020 then has d = 365 and o = -2, giving 367 / 7 + 1 = 53.
int GameTime::WeekNumber(sys_days date) {
  year_month_day ymd{date};
  sys_days january1 = sys_days(ymd.year() / January / 1);
  int d = (date - january1).count();
  int w = static_cast<int>(weekday(january1).iso_encoding()) - 1;  // Monday 0 ... Sunday 6
  int o = (7 - w) % 7;
  if (o >= 4) o -= 7;
  if (d - o >= 0) return (d - o) / 7 + 1;
  return WeekNumber(january1 - days(1));
}

bool GameTime::CheckIsNewWeek(sys_days last, sys_days current) {
  // The seven-day test catches equal week numbers from different years.
  return WeekNumber(last) != WeekNumber(current) || current - last >= days(7);
}

sys_seconds GameTime::StartTime() const {
  return checkedIn_ ? loginTime_
                    : ConvertTimeExtension::ToDateTime(ConvertTimeExtension::CurrentUnixTimestamp());
}

int64_t GameTime::ElapsedRealSeconds() const {
  if (!checkedIn_) return 0;
  return engine::TruncateToInt<int64_t>(engine::Clock::RealtimeSinceStartup() - loginRealTime_);
}

int64_t GameTime::CurrentTimestamp() const {
  return StartTime().time_since_epoch().count() + ElapsedRealSeconds();
}

int64_t GameTime::SecondsTo(sys_days target) const {
  return (sys_seconds(target) - StartTime()).count() - ElapsedRealSeconds();
}

int64_t GameTime::SecondsToNextDay() const { return SecondsTo(floor<days>(StartTime()) + days(1)); }

int64_t GameTime::SecondsToNextWeek() const {
  sys_days date = floor<days>(StartTime());
  // Weekday subtraction wraps to 0 to 6 days: Wednesday gives 5, but Monday gives 0 and needs the
  // extra 7.
  return SecondsTo(date + (Monday - weekday(date)) + (weekday(date) == Monday ? days(7) : days(0)));
}

int64_t GameTime::SecondsToNextMonth() const {
  year_month_day ymd{floor<days>(StartTime())};
  // Starting from day 1 keeps the date valid in any month, and December carries into the next
  // year.
  return SecondsTo(sys_days((ymd.year() / ymd.month() / 1) + months(1)));
}

}  // namespace Korvex::Core
