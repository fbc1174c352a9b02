// The one seedable random source (xoshiro128**). All game chance draws from it.
#pragma once

#include <cstdint>

#include "platform/base/math.h"

namespace engine {

class Random {
 public:
  static void Seed(uint64_t seed);
  // Uniform in [0, 1], both ends included.
  static float Value();
  // Uniform in [min, max]; the bounds may come in either order.
  static float Range(float min, float max);
  // Uniform integer in [min, maxExclusive); returns min when the range is empty.
  static int Range(int min, int maxExclusive);
  static uint32_t NextUInt();
  // A uniform point of the disc of radius 1 about the origin: an angle, then a distance.
  static Vec2 InsideUnitCircle();
};

}  // namespace engine
