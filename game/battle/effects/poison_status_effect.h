// Damage over time: n = duration / interval ticks (rounded half to even, at least 1), one every interval of
// game seconds, then the effect asks its unit to remove it. Applying it again restarts it from the first tick
// with the values set just before.
#pragma once

#include "game/battle/effects/base_status_effect.h"

namespace Games {

class PoisonStatusEffect : public BaseStatusEffect {
 public:
  PoisonStatusEffect() { SetType(StatusEffectType::Poison); }

  IStatusEffect& Create(BaseCharacter* origin, BaseCharacter* target) override;
  void ApplyEffect() override;
  void RemoveEffect() override;
  void StackEffect() override { ApplyEffect(); }

  static int TickCount(float duration, float interval);

 private:
  engine::Routine PoisonRoutine();
  void RequestRemoveFromTarget();

  bool _isRemoving = false;
};

}  // namespace Games
