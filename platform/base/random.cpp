/*
 * Runs one process-wide xoshiro128** generator, from which every helper draws through NextUInt.
 * The same seed and the same order of calls repeat the same values, so an added draw shifts all
 * later ones.
 */
#include "platform/base/random.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
struct State {
  uint32_t s[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x13198A2Eu};
};
State& Rng() {
  static State st;
  return st;
}
// `k` must be 1 to 31, since a shift by 32 is undefined.
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
// Advances `x` in place, so the two calls in Seed give different words.
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(uint64_t seed) {
  auto& st = Rng();
  uint64_t a = SplitMix(seed), b = SplitMix(seed);
  st.s[0] = static_cast<uint32_t>(a);
  st.s[1] = static_cast<uint32_t>(a >> 32);
  st.s[2] = static_cast<uint32_t>(b);
  st.s[3] = static_cast<uint32_t>(b >> 32);
  // An all-zero state would produce zeros forever.
  if ((st.s[0] | st.s[1] | st.s[2] | st.s[3]) == 0) st.s[0] = 1;
}

uint32_t Random::NextUInt() {
  auto& s = Rng().s;
  uint32_t result = Rotl(s[1] * 5, 7) * 9;
  uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 11);
  return result;
}

float Random::Value() {
  // 24 bits over [0, 2^24] inclusive of both ends.
  uint32_t v = NextUInt() % ((1u << 24) + 1);
  return static_cast<float>(v) / static_cast<float>(1u << 24);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

Vec2 Random::InsideUnitCircle() {
  const float angle = Range(0.0f, 2 * std::numbers::pi_v<float>);
  // The square root spreads the points evenly over the area.
  const float radius = std::sqrt(Value());
  return {std::cos(angle) * radius, std::sin(angle) * radius};
}

int Random::Range(int min, int maxExclusive) {
  // An empty range returns `min` without using up a draw.
  if (maxExclusive <= min) return min;
  // Widened to 64 bits because the span can exceed an int.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
  // Rejection sampling removes modulo bias.
  uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
  uint64_t v;
  // For a span of 10, limit is 4294967290; the 6 values from there up are drawn again, so each
  // remainder is equally likely.
  do {
    v = NextUInt();
  } while (v >= limit);
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(v % span));
}

}  // namespace engine
