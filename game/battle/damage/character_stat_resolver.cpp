/*
 * Computes the parts of one hit from the stats of the units in it. Each step fetches the stats
 * through StatsOf, so a null unit ends it early: nothing is blocked, damage comes back unchanged,
 * no heal is given. The resolver keeps no state of its own, so the caller carries the damage from
 * step to step and gives life steal the damage dealt.
 */
#include "game/battle/damage/character_stat_resolver.h"

#include "game/battle/stats/base_stats.h"
#include "game/battle/texts/damage_text_ctrl.h"
#include "game/battle/units/base_character.h"
#include "platform/base/random.h"
#include "platform/scene/transform.h"

namespace Games {

namespace {
const BaseStats* StatsOf(const BaseCharacter* unit) { return unit ? &unit->Stats() : nullptr; }
}  // namespace

float CharacterStatResolver::GetStatValue(const BaseStats* stats, CharacterStatType type) {
  return stats ? stats->GetStatValue(type) : 0.0f;
}

// A percent of 0 or less leaves the value alone, so a negative stat never lowers it. A value of 50
// with 20 percent gives 50 x 1.2 = 60.
float CharacterStatResolver::ApplyPercentBonus(float value, float percent) {
  return percent > 0 ? value * (1 + percent * PercentToRate) : value;
}

bool CharacterStatResolver::RollChance(float percent) {
  if (percent <= 0) return false;
  return engine::Random::Value() < percent * PercentToRate;
}

bool CharacterStatResolver::TryBlockDamage(BaseCharacter* defender) {
  const BaseStats* stats = StatsOf(defender);
  if (!stats) return false;
  return RollChance(GetStatValue(stats, CharacterStatType::BlockChance));
}

// The bonuses multiply instead of adding up: base 100, damagePercent 1, DamageMultiplier 20 and
// MeleeDamage 10 give 100 x 1.2 x 1.1 = 132 for a melee attacker and 120 for others. damagePercent
// is a plain factor, unlike the whole-number stats.
float CharacterStatResolver::CalculateOutgoingDamage(BaseCharacter* attacker, float baseDamage,
                                                     float damagePercent) {
  float damage = baseDamage * damagePercent;
  const BaseStats* stats = StatsOf(attacker);
  if (!stats) return damage;
  damage = ApplyPercentBonus(damage, GetStatValue(stats, CharacterStatType::DamageMultiplier));
  if (attacker->AttackType() == UnitAttackType::Melee)
    damage = ApplyPercentBonus(damage, GetStatValue(stats, CharacterStatType::MeleeDamage));
  return damage;
}

float CharacterStatResolver::ApplyCritMultiplier(BaseCharacter* attacker, float damage, bool& isCrit) {
  isCrit = false;
  const BaseStats* stats = StatsOf(attacker);
  if (!stats || !RollChance(GetStatValue(stats, CharacterStatType::CritChance))) return damage;
  isCrit = true;
  // CritDamage is added to the default 150: a stat of 0 gives damage x 1.5, a stat of 50 gives
  // damage x 2.
  return damage * (GetStatValue(stats, CharacterStatType::CritDamage) + DefaultCritMultiplierPercent) *
         PercentToRate;
}

void CharacterStatResolver::ApplyLifeSteal(BaseCharacter* attacker, float damageDealt) {
  if (damageDealt <= 0) return;
  const BaseStats* stats = StatsOf(attacker);
  if (!stats) return;
  const float lifeSteal = GetStatValue(stats, CharacterStatType::LifeSteal);
  if (lifeSteal <= 0) return;
  // 5 percent of 200 damage heals 10.
  const float heal = lifeSteal * damageDealt * PercentToRate;
  if (heal <= 0) return;
  attacker->ApplyHeal(heal);
  DamageTextCtrl::SpawnLifeStealText(attacker->PosByHits().Position(), heal, attacker);
}

bool CharacterStatResolver::ShouldDoubleHit(BaseCharacter* attacker) {
  const BaseStats* stats = StatsOf(attacker);
  if (!stats) return false;
  return RollChance(GetStatValue(stats, CharacterStatType::DoubleHitChance));
}

}  // namespace Games
