/*
 * Lowers a unit's MoveSpeed stat for a while and puts it back. Apply checks the request and finds
 * or adds the component on the unit, Begin writes the lowered speed and starts a routine that
 * counts the time down, and Restore undoes it at the end or on disable.
 */
#include "game/battle/projectiles/unit_slow.h"

#include "core/time_manager.h"
#include "game/battle/feedback/unit_vfx.h"
#include "game/battle/stats/base_stats.h"
#include "game/battle/units/base_character.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace Games {

void UnitSlow::Apply(BaseCharacter& unit, float slowPercent, float slowDuration) {
  if (unit.IsDie() || slowPercent <= 0 || slowDuration <= 0) return;
  BaseStat* speed = nullptr;
  if (!unit.Stats().TryGetStat(CharacterStatType::MoveSpeed, speed)) return;
  unit.GetOrAdd<UnitSlow>().Begin(slowPercent, slowDuration);
}

void UnitSlow::Begin(float slowPercent, float slowDuration) {
  auto* unit = Get<BaseCharacter>();
  BaseStat* speed = nullptr;
  if (!unit || !unit->Stats().TryGetStat(CharacterStatType::MoveSpeed, speed)) return;
  // Without this the old routine would go on counting down the same _timeLeft, and the new slow
  // would end early.
  StopRoutine(_running);
  // Always from the full speed, so overlapping slows never compound.
  speed->currentValue = speed->initValue * (1 - slowPercent);
  _isApplied = true;
  _timeLeft = slowDuration;
  // Called after each write to the stat, here and in Restore, so that the unit takes up the
  // changed speed. With a full speed of 5 and a percent of 0.3 it gets 3.5.
  unit->SetupSpeed();
  if (UnitVfx* vfx = unit->Vfx()) vfx->ShowVfx(UnitVfxType::FrostVfx);
  _running = StartRoutine(SlowRoutine());
}

engine::Routine UnitSlow::SlowRoutine() {
  while (_timeLeft > 0) {
    co_await engine::NextFrame();
    auto* unit = Get<BaseCharacter>();
    if (!unit || unit->IsDie()) {
      // A unit that died keeps the lowered value; its next life starts from its full stats.
      _isApplied = false;
      co_return;
    }
    _timeLeft -= engine::Time::DeltaTime() * Korvex::Core::TimeManager::GameSpeed();
  }
  Restore();
}

void UnitSlow::Restore() {
  if (!_isApplied) return;
  // Cleared first, so a slow is undone once at most: a later OnDisable finds nothing to restore.
  _isApplied = false;
  _timeLeft = 0;
  auto* unit = Get<BaseCharacter>();
  BaseStat* speed = nullptr;
  if (!unit || unit->IsDie() || !unit->Stats().TryGetStat(CharacterStatType::MoveSpeed, speed)) return;
  speed->currentValue = speed->initValue;
  unit->SetupSpeed();
  if (UnitVfx* vfx = unit->Vfx()) vfx->HideVfx(UnitVfxType::FrostVfx);
}

void UnitSlow::OnDisable() {
  StopRoutine(_running);
  Restore();
}

}  // namespace Games
