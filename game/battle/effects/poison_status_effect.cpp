/*
 * Damages the poisoned unit once per interval of game time, then asks the unit to drop the effect.
 * Applying it again, which is also what stacking does, restarts the routine with its full number
 * of ticks.
 */
#include "game/battle/effects/poison_status_effect.h"

#include <cmath>

#include "core/time_manager.h"
#include "game/battle/damage/battle_utils.h"
#include "game/battle/units/base_character.h"
#include "platform/base/numbers.h"
#include "platform/scene/time.h"

namespace Games {

// 5 seconds at an interval of 1 give 5 ticks; 0.4 seconds round to 0 and still give 1. A zero
// interval makes the ratio infinite or NaN, which also gives 1.
int PoisonStatusEffect::TickCount(float duration, float interval) {
  const float ratio = duration / interval;
  if (!std::isfinite(ratio)) return 1;
  const int n = engine::RoundToInt(ratio);
  return n < 2 ? 1 : n;
}

IStatusEffect& PoisonStatusEffect::Create(BaseCharacter* origin, BaseCharacter* target) {
  _isRemoving = false;
  return BaseStatusEffect::Create(origin, target);
}

void PoisonStatusEffect::ApplyEffect() {
  StopRoutine(_routine);
  BaseCharacter* target = Target();
  if (!target || target->IsDie()) return;
  _isRemoving = false;
  _routine = StartRoutine(PoisonRoutine());
}

void PoisonStatusEffect::RemoveEffect() {
  StopRoutine(_routine);
  BaseStatusEffect::RemoveEffect();
}

engine::Routine PoisonStatusEffect::PoisonRoutine() {
  const float duration = Duration();
  const float interval = TickInterval();
  if (duration <= 0 || interval <= 0) {
    RequestRemoveFromTarget();
    co_return;
  }
  const int ticks = TickCount(duration, interval);
  for (int dealt = 0; dealt < ticks;) {
    // Game seconds: the frame time times the game speed.
    for (float waited = 0; waited < interval;) {
      co_await engine::NextFrame();
      // At a game speed of 2, an interval of 1 passes in half a second of frame time. The first
      // tick comes a full interval after the start.
      waited += engine::Time::DeltaTime() * Korvex::Core::TimeManager::GameSpeed();
    }
    // Looked up again after each wait, as the unit may have died or gone meanwhile.
    BaseCharacter* target = Target();
    if (!target || target->IsDie()) break;
    const float damage = TickDamage();
    if (damage > 0) BattleUtils::MakeDamage(damage, target, 1, Origin());
    // A tick without damage counts too, so the loop still ends.
    ++dealt;
  }
  RequestRemoveFromTarget();
}

void PoisonStatusEffect::RequestRemoveFromTarget() {
  if (_isRemoving) return;
  BaseCharacter* target = _target.Get();
  if (!target) return;
  // Set before the call, so that a request arriving while the unit removes the effect returns at
  // once. Create and ApplyEffect clear it.
  _isRemoving = true;
  target->RemoveStatusEffect(Type());
}

}  // namespace Games
