// The tuning of one projectile template. The damage percents of projectiles are factors (1 is 100 %).
#pragma once

namespace engine {
struct Template;
}

namespace Games {

struct ProjectileData {
  // Steers toward the target's current hit point every frame.
  bool isFollowTarget = true;
  // Peak of the arc above the straight line, in world units, before the random offset.
  float heightFactor = 0.1f;
  // Horizontal speed, world units per second of frame time.
  float moveSpeed = 10;
  // Seconds of frame time before the projectile gives up.
  float lifeTime = 5;
  // Compared with the squared distance to the hit point.
  float radiusCollided = 0.1f;
  const engine::Template* hitFx = nullptr;
  bool aoe = false;
  bool isLookAtTarget = false;
  float radiusAoeLimit = 0;
  float percentAoeDame = 0;
};

}  // namespace Games
