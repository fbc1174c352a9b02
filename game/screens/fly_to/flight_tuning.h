// The tuning shared by the reward icon flights and the gem coin sprays: where the icons pop out to, how
// long each step takes and how fast they fly.
#pragma once

#include "platform/base/math.h"

namespace Games {

struct FlightTuning {
  // Upward shift and radius of the area the icons pop out into.
  float offsetY = 0;
  float maxRadius = 0;
  // Seconds of flight per unit of distance.
  float baseMoveSpeedPerUnit = 0;
  // The pop-out step, the gap between icons and the pause before the flight, in seconds.
  float timeMoveStep1 = 0;
  float timeBwSpawnItem = 0;
  float timeDelayMove = 0;

  // A random point of the pop-out area around `origin`, at its depth.
  engine::Vec3 ScatterPoint(engine::Vec3 origin) const;
};

}  // namespace Games
