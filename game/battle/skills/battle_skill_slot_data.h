// One slot of the skill bar: a skill, or an empty slot of a kind.
#pragma once

#include "game/battle/skills/battle_skill_type.h"

namespace Games {

class IBattleSkill;

struct BattleSkillSlotData {
  IBattleSkill* Skill = nullptr;
  BattleSkillType SlotType = BattleSkillType::None;

  bool HasSkill() const { return Skill != nullptr; }
};

}  // namespace Games
