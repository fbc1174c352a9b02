// What attackers, projectiles, skills and combat texts know of a unit. Only BaseCharacter implements it.
//
// Never keep an ITargetAble pointer beyond the current call: units are pooled and reused, so a held
// target must be a reference that lapses when its unit goes back to the pool (see BaseCharacter).
#pragma once

#include "game/battle/units/team_id.h"

namespace engine {
class Transform;
}

namespace Games {

class BaseCharacter;

class ITargetAble {
 public:
  virtual TeamId Team() const = 0;
  virtual engine::Transform& MyTransform() const = 0;
  // Where the unit's own projectiles leave.
  virtual engine::Transform& PosByBullets() const = 0;
  // Where hits land, projectiles aim and combat texts appear.
  virtual engine::Transform& PosByHits() const = 0;
  virtual void TakenDamage(float damage, BaseCharacter* attacker) = 0;
  virtual bool IsDie() const = 0;
  virtual void Die() = 0;

 protected:
  ~ITargetAble() = default;
};

}  // namespace Games
