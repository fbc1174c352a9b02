/*
 * Serves Unix time and running time from one shared state, which either follows the system clocks
 * or holds fixed values moved by hand.
 */
#include "platform/base/clock.h"

#include <chrono>

namespace engine {

namespace {
struct ClockState {
  bool fixed = false;
  double fixedUnix = 0;
  double fixedRealtime = 0;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};
ClockState& State() {
  static ClockState s;
  return s;
}
}  // namespace

double Clock::UnixSeconds() {
  auto& s = State();
  if (s.fixed) return s.fixedUnix;
  auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration<double>(now).count();
}

double Clock::RealtimeSinceStartup() {
  auto& s = State();
  if (s.fixed) return s.fixedRealtime;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - s.start).count();
}

void Clock::UseFixed(double unixStart) {
  auto& s = State();
  s.fixed = true;
  s.fixedUnix = unixStart;
  s.fixedRealtime = 0;
}

// After UseFixed(1000), Advance(0.5) gives 1000.5 and 0.5. On the system clock the sums are not
// read, and the next UseFixed overwrites them.
void Clock::Advance(double seconds) {
  auto& s = State();
  s.fixedUnix += seconds;
  s.fixedRealtime += seconds;
}

bool Clock::IsFixed() { return State().fixed; }

void Clock::UseSystem() { State().fixed = false; }

}  // namespace engine
