/*
 * Turns seconds into text by integer division and remainder, after one shared rounding step that
 * keeps the formats in agreement.
 */
#include "game/data/time/time_utility.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace Games::TimeCustom {

int TimeUtility::ToNonNegativeWholeSeconds(double t) {
  // The negated test also catches NaN.
  if (!(t > 0)) return 0;
  const double up = std::ceil(t);
  // Checked before the cast, since converting a double outside the int range is undefined.
  if (up >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(up);
}

std::string TimeUtility::FormatMmSs(double t) {
  const int s = ToNonNegativeWholeSeconds(t);
  return fmt::format("{:02}:{:02}", s / 60, s % 60);
}

std::string TimeUtility::FormatHhMmSs(double t) {
  const int s = ToNonNegativeWholeSeconds(t);
  return fmt::format("{:02}:{:02}:{:02}", s / 3600, s % 3600 / 60, s % 60);
}

std::string TimeUtility::FormatDaysHours(double t) {
  const int s = ToNonNegativeWholeSeconds(t);
  return fmt::format("{}d {}h", s / 86400, s % 86400 / 3600);
}

std::string TimeUtility::FormatCountdown(double t) {
  // Rounding comes before the choice of format: 3599.5 becomes 3600 and shows "01:00:00", not
  // "60:00".
  const int s = ToNonNegativeWholeSeconds(t);
  if (s >= 86400) return FormatDaysHours(s);
  if (s >= 3600) return FormatHhMmSs(s);
  return FormatMmSs(s);
}

std::string TimeUtility::FormatCompactMinutesSeconds(double t) {
  const int s = ToNonNegativeWholeSeconds(t);
  if (s < 60) return fmt::format("{}s", s);
  // Hours are not split off: 3600 gives "60m".
  if (s % 60 == 0) return fmt::format("{}m", s / 60);
  return fmt::format("{}m{}s", s / 60, s % 60);
}

std::string TimeUtility::FormatHhMm(double t) {
  const int s = ToNonNegativeWholeSeconds(t);
  // Leftover seconds are dropped: 3599 gives "00h:59m".
  return fmt::format("{:02}h:{:02}m", s / 3600, s % 3600 / 60);
}

}  // namespace Games::TimeCustom
