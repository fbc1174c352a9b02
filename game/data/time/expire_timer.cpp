#include "game/data/time/expire_timer.h"

#include <cmath>
#include <limits>

#include "game/data/time/game_time.h"
#include "platform/base/numbers.h"

namespace Games::TimeCustom {

bool ExpireTimer::IsExpired() const { return EndTime <= 0 || GameTime::Now() >= EndTime; }

double ExpireTimer::Remaining() const {
  return IsExpired() ? 0.0 : static_cast<double>(EndTime - GameTime::Now());
}

void ExpireTimer::Start(double durationSeconds) {
  const int64_t now = GameTime::Now();
  EndTime = durationSeconds <= 0 ? now : engine::SaturatingAdd(now, ToWholeSeconds(durationSeconds));
}

void ExpireTimer::AddTime(double seconds) {
  if (!(seconds > 0)) return;
  // A stored end at any value: the sum stops at the far future.
  EndTime = engine::SaturatingAdd(IsExpired() ? GameTime::Now() : EndTime, ToWholeSeconds(seconds));
}

int64_t ExpireTimer::ToWholeSeconds(double seconds) {
  if (std::isnan(seconds)) return 0;
  const double up = std::ceil(seconds);
  // 2^63 as a double; anything at or past it saturates.
  constexpr double kLimit = 9223372036854775808.0;
  if (up >= kLimit) return std::numeric_limits<int64_t>::max();
  if (up <= -kLimit) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(up);
}

}  // namespace Games::TimeCustom
