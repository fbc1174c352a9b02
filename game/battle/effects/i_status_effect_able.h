// The status effect operations of a unit: at most one effect of each type. Only BaseCharacter implements it.
#pragma once

#include "game/battle/effects/status_effect_type.h"

namespace Games {

class BaseCharacter;
class BaseStatusEffect;

class IStatusEffectAble {
 public:
  // `effect` is the template the unit clones from the pool; `origin` is credited with its damage.
  virtual void AddStatusEffect(BaseCharacter* origin, BaseStatusEffect* effect) = 0;
  virtual void RemoveStatusEffect(StatusEffectType type) = 0;
  virtual bool HasStatusEffect(StatusEffectType type) const = 0;
  virtual void RemoveAllStatusEffects() = 0;

 protected:
  ~IStatusEffectAble() = default;
};

}  // namespace Games
