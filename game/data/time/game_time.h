// The game's clock: the current time in whole Unix seconds (UTC), cached so that countdown checks made many
// times a frame do not read the system clock. It is read once on first use and afterwards moves only on the
// ticks of TimeManagerVell.
#pragma once

#include <cstdint>

namespace Games::TimeCustom {

class GameTime {
 public:
  static int64_t Now();
  static void SetNow(int64_t value) { _now = value; }
  // The wall clock now, in whole Unix seconds.
  static int64_t ReadClock();

 private:
  static inline int64_t _now = 0;
};

}  // namespace Games::TimeCustom
