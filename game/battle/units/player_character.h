// The hero. Its stats come from the equipped items through its PlayerStatController; it is immune to status
// effects and regenerates HealthRegen percent of its full health every 3 engine seconds while a fight runs.
// Regeneration starts when the hero is created and with every fight, and stops when a fight ends (except
// while the next fight is already starting) or the battle ends.
#pragma once

#include "game/battle/units/base_character.h"
#include "platform/scene/routine.h"

namespace Games {

class PlayerStatController;

class PlayerCharacter : public BaseCharacter {
 public:
  static constexpr float HealthRegenIntervalSeconds = 3.0f;
  static constexpr float PercentToRate = 0.01f;

  PlayerStatController* StatController() const { return _statController.Get(); }
  // Called after every stat application: refreshes the health bar when Hp changed, then the speed.
  void OnEquipmentStatsApplied(bool hpStatChanged);
  void StartHealthRegen();
  void StopHealthRegen();
  bool IsHealthRegenRunning() const { return _healthRegenRoutine.Running(); }

  void OnCreate(const std::vector<BaseStat>& stats) override;

  void AddStatusEffect(BaseCharacter*, BaseStatusEffect*) override {}
  void ApplyStatusEffect(BaseCharacter*, BaseStatusEffect*, float, float, float, float) override {}
  bool HasStatusEffect(StatusEffectType) const override { return false; }
  void RemoveAllStatusEffects() override {}
  void RemoveStatusEffect(StatusEffectType) override {}
  bool CanAddStatusEffect(StatusEffectType) const override { return false; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine HealthRegenRoutine();
  void OnStartFight();
  void OnEndFight();
  void OnEndBattle();

  engine::Ref<PlayerStatController> _statController;
  engine::RoutineHandle _healthRegenRoutine;
};

}  // namespace Games
