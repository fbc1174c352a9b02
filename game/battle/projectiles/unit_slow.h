// The slow on one unit: its MoveSpeed lowered to the full MoveSpeed x (1 - percent) for a time in game
// seconds, with the frost effect shown. A new slow replaces the running one; the full speed comes back when
// the slow ends, is replaced or is cut short by the unit leaving the fight. A unit that dies keeps the
// lowered value.
#pragma once

#include "platform/scene/component.h"

namespace Games {

class BaseCharacter;

class UnitSlow : public engine::Component {
 public:
  // Nothing when the unit is dead, the percent or duration is 0 or less, or it has no MoveSpeed.
  static void Apply(BaseCharacter& unit, float slowPercent, float slowDuration);

  bool IsSlowed() const { return _running.Running(); }
  float TimeLeft() const { return _timeLeft; }

 protected:
  void OnDisable() override;

 private:
  void Begin(float slowPercent, float slowDuration);
  void Restore();
  engine::Routine SlowRoutine();

  engine::RoutineHandle _running;
  float _timeLeft = 0;
  bool _isApplied = false;
};

}  // namespace Games
