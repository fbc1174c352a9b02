// The one replaceable wall clock. Game code reads Unix time only through it.
#pragma once

#include <cstdint>

namespace engine {

class Clock {
 public:
  // Seconds since the Unix epoch, UTC, with a fraction.
  static double UnixSeconds();
  // Seconds since the process began, from a monotonic source unless a fixed clock is set.
  static double RealtimeSinceStartup();

  // Makes both clocks fixed: Unix time starts at `unixStart`; `Advance` moves both.
  // The playtest driver and tests use it so that the same input gives the same run.
  static void UseFixed(double unixStart);
  static void Advance(double seconds);
  static bool IsFixed();
  // Back to the system clock.
  static void UseSystem();
};

}  // namespace engine
