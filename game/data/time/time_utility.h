// Duration texts of the screens. Every format first takes the seconds to a whole number with
// ToNonNegativeWholeSeconds (0 for 0 or less, else rounded up).
#pragma once

#include <string>

namespace Games::TimeCustom {

class TimeUtility {
 public:
  static int ToNonNegativeWholeSeconds(double t);
  // "01:00"; minutes grow past two digits ("100:00").
  static std::string FormatMmSs(double t);
  // "01:01:01".
  static std::string FormatHhMmSs(double t);
  // "1d 1h".
  static std::string FormatDaysHours(double t);
  // Days and hours from a day, hours, minutes and seconds from an hour, else minutes and seconds.
  static std::string FormatCountdown(double t);
  // "0s", "2m", "1m1s".
  static std::string FormatCompactMinutesSeconds(double t);
  // "00h:59m".
  static std::string FormatHhMm(double t);
};

}  // namespace Games::TimeCustom
