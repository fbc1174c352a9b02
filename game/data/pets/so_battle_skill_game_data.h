// The battle-skill bar's slot limits as a tuning table; the battle keeps its own copy while it is absent.
#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "core/scriptable_object_singleton.h"
#include "game/battle/battle_skill_config.h"

namespace Games {

struct SOBattleSkillGameData : Korvex::Core::ScriptableObjectSingleton<SOBattleSkillGameData> {
  BattleSkillConfig Config;
};
BOOST_DESCRIBE_STRUCT(SOBattleSkillGameData, (), (Config))

// The player's own skill: every cooldown it hits the nearest enemy for the attack times the multiplier.
struct SOPlayerSkillData : Korvex::Core::ScriptableObjectSingleton<SOPlayerSkillData> {
  std::string Icon;
  float Cooldown = 8;
  float DamageMultiplier = 1.5f;
  // Identifier of the projectile template; empty for the ranged weapon's projectile or a direct hit.
  std::string ProjectilePrefab;
};
BOOST_DESCRIBE_STRUCT(SOPlayerSkillData, (), (Icon, Cooldown, DamageMultiplier, ProjectilePrefab))

}  // namespace Games
