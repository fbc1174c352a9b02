/*
 * Turns linear progress into eased progress with closed formulas and no state. ApplyEase settles
 * both ends first, so the formulas only see values strictly between 0 and 1.
 */
#include "platform/animation/ease.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;  // the usual overshoot of the Back curves (about 10 %)
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of equal steepness. The first reaches 1 at t = 1/2.75, about 0.364; the next dips
// to 0.75 at 1.5/2.75, about 0.545, and each later dip is shallower.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
}  // namespace

float ApplyEase(Ease ease, float t) {
  if (!(t > 0)) return 0;  // NaN counts as the start
  // Needed for an exact end: the OutElastic formula would give about 1.0005 at 1.
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    // The second half mirrors the first: at t = 0.75, u is 0.5 and the result 1 - 0.125 = 0.875.
    case Ease::InOutQuad: {
      if (t < 0.5f) return 2 * t * t;
      float u = -2 * t + 2;
      return 1 - u * u / 2;
    }
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
      float u = 1 - t;
      return 1 - u * u * u;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4 * t * t * t;
      float u = -2 * t + 2;
      return 1 - u * u * u / 2;
    }
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      if (t < 0.5f) {
        float u = 2 * t;
        return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
      }
      float u = 2 * t - 2;
      return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
    }
    case Ease::OutElastic: return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
    case Ease::OutBounce: return OutBounce(t);
  }
  // Reached only by a value outside the enum, which then acts as Linear.
  return t;
}

}  // namespace engine
