// What a unit does with one of its status effects. The setters return the effect so that calls chain.
#pragma once

#include "platform/base/math.h"

namespace Games {

class BaseCharacter;

class IStatusEffect {
 public:
  virtual IStatusEffect& Create(BaseCharacter* origin, BaseCharacter* target) = 0;
  virtual IStatusEffect& SetDamageInit(float damage, float damagePercent) = 0;
  virtual IStatusEffect& SetDuration(float duration) = 0;
  virtual IStatusEffect& SetTickInterval(float tickInterval) = 0;
  virtual void ApplyEffect() = 0;
  virtual void RemoveEffect() = 0;
  virtual void StackEffect() = 0;
  virtual IStatusEffect& SetLocalPosition(engine::Vec2 localPosition) = 0;
  virtual IStatusEffect& ShowObj() = 0;
  virtual void TakenDamage() = 0;

 protected:
  ~IStatusEffect() = default;
};

}  // namespace Games
