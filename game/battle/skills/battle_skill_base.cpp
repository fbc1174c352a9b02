/*
 * Gates a skill behind a countdown: Tick lowers the timer, and Cast succeeds only once it has run
 * out and CanCast agrees. A new skill starts with its full cooldown to wait.
 */
#include "game/battle/skills/battle_skill_base.h"

namespace Games {

BattleSkillBase::BattleSkillBase(BattleSkillPriority priority, BattleSkillType skillType, int slotIndex,
                                 float cooldownDuration)
    : _cooldownTimer(cooldownDuration),
      _priority(priority),
      _skillType(skillType),
      _slotIndex(slotIndex),
      _cooldownDuration(cooldownDuration) {}

float BattleSkillBase::CooldownNormalized() const {
  return _cooldownDuration > 0 ? CooldownRemaining() / _cooldownDuration : 0;
}

bool BattleSkillBase::Cast() {
  if (_cooldownTimer > 0 || !CanCast()) return false;
  OnCast();
  // Set after OnCast, so a cooldown changed during the cast is overwritten.
  _cooldownTimer = _cooldownDuration;
  return true;
}

void BattleSkillBase::Tick(float deltaTime) {
  if (_cooldownTimer > 0) _cooldownTimer -= deltaTime;
}

void BattleSkillBase::ResetCooldown(float initialCooldown) {
  // Zero makes the skill ready at once; a negative value stands for the full duration.
  _cooldownTimer = initialCooldown >= 0 ? initialCooldown : _cooldownDuration;
}

}  // namespace Games
