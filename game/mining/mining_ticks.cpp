/*
 * Turns the engine clock's seconds into ticks, whole seconds in integers and only the fraction in
 * floating point.
 */
#include "game/mining/mining_ticks.h"

#include <cmath>

#include "platform/base/clock.h"

namespace Games {

int64_t MiningTicks::UtcNow() {
  const double seconds = engine::Clock::UnixSeconds();
  const double whole = std::floor(seconds);
  return FromUnixSeconds(static_cast<int64_t>(whole)) + static_cast<int64_t>((seconds - whole) * PerSecond);
}

}  // namespace Games
