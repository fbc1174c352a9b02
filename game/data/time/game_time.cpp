/*
 * Fills the cached second on the first read; 0 stands for not yet read.
 */
#include "game/data/time/game_time.h"

#include <cmath>

#include "platform/base/clock.h"

namespace Games::TimeCustom {

int64_t GameTime::Now() {
  if (_now == 0) _now = ReadClock();
  return _now;
}

int64_t GameTime::ReadClock() { return static_cast<int64_t>(std::floor(engine::Clock::UnixSeconds())); }

}  // namespace Games::TimeCustom
