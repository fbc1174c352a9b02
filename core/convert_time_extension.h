// Unix-time conversions (UTC, through the engine's one clock) and duration texts.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace Korvex::Core {

class ConvertTimeExtension {
 public:
  static constexpr std::chrono::sys_seconds UnixEpoch{};

  static std::chrono::sys_seconds ToDateTime(int64_t unixSeconds);
  // Whole seconds since the epoch, truncated.
  template <typename Duration>
  static int64_t ToUnixTimestamp(std::chrono::sys_time<Duration> date) {
    return std::chrono::duration_cast<std::chrono::seconds>(date - UnixEpoch).count();
  }
  static int64_t CurrentUnixTimestamp();
  static bool IsExpired(int64_t target);
  // "0s" when the target is not in the future, else the abbreviated time left.
  static std::string GetTimeRemaining(int64_t target);

  // "hh:mm:ss" (total hours) from one hour on, else "mm:ss".
  static std::string ToDurationString(double seconds);
  static std::string ToTimerFormat(double seconds) { return ToDurationString(seconds); }
  // "{d}d {h}h", "{h}h {m}m", "{m}m {s}s" or "{s}s".
  static std::string ToAbbreviatedString(double seconds);
  static std::string ToReadableTime(int64_t seconds) {
    return ToAbbreviatedString(static_cast<double>(seconds));
  }
};

}  // namespace Korvex::Core
