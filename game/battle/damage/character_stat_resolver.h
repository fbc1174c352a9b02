// The rules that turn an attacker's and a defender's stats into one hit: the block roll, the outgoing
// damage, the critical roll, life steal and the double-hit roll. Percentage stats are whole numbers; a
// chance of p succeeds when a uniform roll in [0, 1] is below p x 0.01, and a chance of 0 or less never
// rolls. An absent unit or one without stats gives no bonus.
#pragma once

#include "game/data/equipment/character_stat_type.h"

namespace Games {

class BaseCharacter;
class BaseStats;

class CharacterStatResolver {
 public:
  static constexpr float DefaultCritMultiplierPercent = 150;
  static constexpr float PercentToRate = 0.01f;

  // The present value, 0 without stats or for a missing type.
  static float GetStatValue(const BaseStats* stats, CharacterStatType type);
  static float ApplyPercentBonus(float value, float percent);
  static bool TryBlockDamage(BaseCharacter* defender);
  // baseDamage x damagePercent x (1 + DamageMultiplier %) x (1 + MeleeDamage %, melee attackers only).
  static float CalculateOutgoingDamage(BaseCharacter* attacker, float baseDamage, float damagePercent);
  static float ApplyCritMultiplier(BaseCharacter* attacker, float damage, bool& isCrit);
  // Heals the attacker LifeSteal % of the damage dealt (capped at its full health) and shows the heal.
  static void ApplyLifeSteal(BaseCharacter* attacker, float damageDealt);
  static bool ShouldDoubleHit(BaseCharacter* attacker);

 private:
  static bool RollChance(float percent);
};

}  // namespace Games
