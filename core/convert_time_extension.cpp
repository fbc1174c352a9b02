#include "core/convert_time_extension.h"

#include <limits>

#include "platform/base/clock.h"
#include "platform/base/numbers.h"
#include "platform/text/text_format.h"

namespace Korvex::Core {

namespace {
// A span split like a time span: days, then hours, minutes and seconds of the day; each part keeps the
// span's sign.
struct Span {
  int64_t total;
  int64_t Days() const { return total / 86400; }
  int64_t Hours() const { return total / 3600 % 24; }
  int64_t Minutes() const { return total / 60 % 60; }
  int64_t Seconds() const { return total % 60; }
  int64_t TotalHours() const { return total / 3600; }
};

Span SpanOf(double seconds) { return {engine::TruncateToInt<int64_t>(seconds)}; }
}  // namespace

std::chrono::sys_seconds ConvertTimeExtension::ToDateTime(int64_t unixSeconds) {
  return UnixEpoch + std::chrono::seconds(unixSeconds);
}

int64_t ConvertTimeExtension::CurrentUnixTimestamp() {
  return engine::TruncateToInt<int64_t>(engine::Clock::UnixSeconds());
}

bool ConvertTimeExtension::IsExpired(int64_t target) { return CurrentUnixTimestamp() >= target; }

std::string ConvertTimeExtension::GetTimeRemaining(int64_t target) {
  const int64_t now = CurrentUnixTimestamp();
  if (target <= now) return "0s";
  // Moments further apart than the integer holds (a target read from a damaged record) saturate.
  int64_t left = 0;
  if (__builtin_sub_overflow(target, now, &left)) left = std::numeric_limits<int64_t>::max();
  return ToAbbreviatedString(static_cast<double>(left));
}

std::string ConvertTimeExtension::ToDurationString(double seconds) {
  Span s = SpanOf(seconds);
  if (s.total >= 3600)
    return engine::Format("{0:D2}:{1:D2}:{2:D2}", s.TotalHours(), s.Minutes(), s.Seconds());
  return engine::Format("{0:D2}:{1:D2}", s.Minutes(), s.Seconds());
}

std::string ConvertTimeExtension::ToAbbreviatedString(double seconds) {
  Span s = SpanOf(seconds);
  if (s.total >= 86400) return engine::Format("{0}d {1}h", s.Days(), s.Hours());
  if (s.total >= 3600) return engine::Format("{0}h {1}m", s.Hours(), s.Minutes());
  if (s.total >= 60) return engine::Format("{0}m {1}s", s.Minutes(), s.Seconds());
  return engine::Format("{0}s", s.Seconds());
}

}  // namespace Korvex::Core
