// The cooldown of a battle skill. A new skill starts on its full cooldown; the timer counts down only while
// above 0 and may end slightly below it.
#pragma once

#include "game/battle/skills/i_battle_skill.h"

namespace Games {

class BattleSkillBase : public IBattleSkill {
 public:
  BattleSkillBase(BattleSkillPriority priority, BattleSkillType skillType, int slotIndex,
                  float cooldownDuration);

  BattleSkillPriority Priority() const final { return _priority; }
  BattleSkillType SkillType() const final { return _skillType; }
  int SlotIndex() const final { return _slotIndex; }
  bool IsReady() const final { return _cooldownTimer <= 0; }
  float CooldownRemaining() const final { return _cooldownTimer < 0 ? 0 : _cooldownTimer; }
  float CooldownDuration() const final { return _cooldownDuration; }
  float CooldownNormalized() const final;
  bool Cast() final;
  void Tick(float deltaTime) final;
  // A negative value restores the full duration.
  void ResetCooldown(float initialCooldown);

 protected:
  // Acts on the battle; the cooldown restarts whether or not it found something to act on.
  virtual void OnCast() = 0;

 private:
  float _cooldownTimer;
  BattleSkillPriority _priority;
  BattleSkillType _skillType;
  int _slotIndex;
  float _cooldownDuration;
};

}  // namespace Games
