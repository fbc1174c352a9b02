// Date-time ticks as the mining record keeps them: 100-nanosecond units since 0001-01-01 00:00 UTC.
#pragma once

#include <cstdint>

namespace Games {

struct MiningTicks {
  static constexpr int64_t PerSecond = 10'000'000;
  static constexpr int64_t PerDay = 864'000'000'000;
  static constexpr int64_t UnixEpoch = 621'355'968'000'000'000;

  static constexpr int64_t FromUnixSeconds(int64_t unixSeconds) {
    return unixSeconds * PerSecond + UnixEpoch;
  }
  static constexpr int64_t ToUnixSeconds(int64_t ticks) { return ticks / PerSecond - UnixEpoch / PerSecond; }
  // 00:00 UTC of the day that holds `ticks`.
  static constexpr int64_t DayOf(int64_t ticks) { return ticks - ticks % PerDay; }

  // The engine clock's current UTC time, with its fraction.
  static int64_t UtcNow();
  static int64_t UtcToday() { return DayOf(UtcNow()); }
};

}  // namespace Games
