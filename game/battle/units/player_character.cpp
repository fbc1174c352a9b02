/*
 * Links the hero to its PlayerStatController and runs a coroutine that heals it in steps while a
 * fight is on. Creation sets up the controller's stats first and starts regeneration last. From
 * then on the battle signals, heard between OnEnable and OnDisable, restart or stop the routine
 * through one shared handle.
 */
#include "game/battle/units/player_character.h"

#include "game/battle/controller/battle_controller.h"
#include "game/battle/feedback/health_bar.h"
#include "game/battle/player_stats/player_stat_controller.h"
#include "game/battle/texts/damage_text_ctrl.h"
#include "game/data/signals/game_signal.h"
#include "platform/scene/object.h"

namespace Games {

void PlayerCharacter::OnCreate(const std::vector<BaseStat>& stats) {
  BaseCharacter::OnCreate(stats);
  if (!_statController) _statController = Owner().Get<PlayerStatController>();
  if (PlayerStatController* controller = _statController.Get()) {
    // A controller that already has a playerCharacter keeps it; only an empty link is filled.
    if (!controller->playerCharacter) controller->playerCharacter = this;
    controller->Initialize(stats);
    controller->SyncFromInventory();
  }
  // A hero spawned while OnStartFight is being dispatched does not hear it, so regeneration starts here.
  StartHealthRegen();
}

void PlayerCharacter::OnEquipmentStatsApplied(bool hpStatChanged) {
  BaseStat* hp = nullptr;
  if (hpStatChanged && healthBar && _stats.TryGetStat(CharacterStatType::Hp, hp))
    healthBar->UpdateHealthBar(*hp);
  SetupSpeed();
}

void PlayerCharacter::StartHealthRegen() {
  // Stopping first keeps one routine per hero. Creation and the fight signal can both ask for a
  // start, and a second routine would heal twice per interval.
  StopHealthRegen();
  _healthRegenRoutine = StartRoutine(HealthRegenRoutine());
}

void PlayerCharacter::StopHealthRegen() { StopRoutine(_healthRegenRoutine); }

engine::Routine PlayerCharacter::HealthRegenRoutine() {
  while (!IsDie()) {
    co_await engine::Wait(HealthRegenIntervalSeconds);
    // Checked again because the hero may have died or the fight ended during the wait. Outside a
    // fight the loop idles on instead of finishing.
    if (IsDie() || BattleController::StateBattle() != BattleState::StartFight) continue;
    BaseStat* hp = nullptr;
    if (!_stats.TryGetStat(CharacterStatType::Hp, hp)) continue;
    // HealthRegen is a percentage of initValue: 2 on a full health of 500 heals 2 * 500 * 0.01 =
    // 10 per step.
    float amount = _stats.GetStatValue(CharacterStatType::HealthRegen) * hp->initValue * PercentToRate;
    if (amount <= 0) continue;
    ApplyHeal(amount);
    // The text shows the computed amount even when the heal was capped at full health.
    DamageTextCtrl::StaticSpawnDamageText(PosByHits().Position(), amount, DamageTextType::Healing, this);
  }
}

void PlayerCharacter::OnEnable() {
  BaseCharacter::OnEnable();
  GameSignal::Mode::OnStartFight.Add(this, &PlayerCharacter::OnStartFight);
  GameSignal::Mode::OnEndFight.Add(this, &PlayerCharacter::OnEndFight);
  GameSignal::Mode::OnEndBattle.Add(this, &PlayerCharacter::OnEndBattle);
}

void PlayerCharacter::OnDisable() {
  GameSignal::Mode::OnStartFight.Remove(this, &PlayerCharacter::OnStartFight);
  GameSignal::Mode::OnEndFight.Remove(this, &PlayerCharacter::OnEndFight);
  GameSignal::Mode::OnEndBattle.Remove(this, &PlayerCharacter::OnEndBattle);
  StopHealthRegen();
  BaseCharacter::OnDisable();
}

void PlayerCharacter::OnStartFight() { StartHealthRegen(); }

void PlayerCharacter::OnEndFight() {
  // A won wave starts the next fight inside the same EndFight dispatch; that fight keeps its regeneration.
  if (BattleController::StateBattle() == BattleState::StartFight) return;
  StopHealthRegen();
}

void PlayerCharacter::OnEndBattle() { StopHealthRegen(); }

}  // namespace Games
