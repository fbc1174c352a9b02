// An active ability that fires on its own cooldown in game seconds, cast by auto-cast or from the skill bar.
#pragma once

#include <string>

#include "game/battle/skills/battle_skill_type.h"

namespace Games {

class IBattleSkill {
 public:
  virtual ~IBattleSkill() = default;
  virtual BattleSkillPriority Priority() const = 0;
  virtual BattleSkillType SkillType() const = 0;
  virtual int SlotIndex() const = 0;
  // The sprite id of the skill's icon.
  virtual std::string Icon() const = 0;
  virtual bool IsReady() const = 0;
  virtual float CooldownRemaining() const = 0;
  virtual float CooldownDuration() const = 0;
  // 1 just after a cast, falling to 0 when ready: the bar's fill.
  virtual float CooldownNormalized() const = 0;
  virtual bool CanCast() = 0;
  // Casts when ready and able, restarting the cooldown; false otherwise, changing nothing.
  virtual bool Cast() = 0;
  virtual void Tick(float deltaTime) = 0;
};

}  // namespace Games
