#include "game/screens/fly_to/flight_tuning.h"

#include <glm/geometric.hpp>

#include "platform/base/random.h"

namespace Games {

engine::Vec3 FlightTuning::ScatterPoint(engine::Vec3 origin) const {
  // A uniform point inside the unit circle.
  engine::Vec2 r;
  do {
    r = {engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f)};
  } while (glm::dot(r, r) > 1);
  return {origin.x + r.x * maxRadius, origin.y + r.y * maxRadius + offsetY, origin.z};
}

}  // namespace Games
