// The stats of items and units. Percentages are whole numbers (10 means 10 %). Whether a stat is a
// sub-stat or shown as a percentage is the stat display table's business, not the enumeration's.
#pragma once

#include <boost/describe/enum.hpp>

namespace Games {

enum class CharacterStatType {
  Hp = 0,
  Atk = 1,
  MeleeRange = 2,
  RangedRange = 3,
  AttackSpeed = 4,
  MoveSpeed = 5,
  CritChance = 50,
  CritDamage = 51,
  BlockChance = 52,
  HealthRegen = 53,
  LifeSteal = 54,
  DoubleHitChance = 55,
  MeleeDamage = 56,
  DamageMultiplier = 100,
  HealthMultiplier = 101,
  AttackSpeedReduction = 102
};
BOOST_DESCRIBE_ENUM(CharacterStatType, Hp, Atk, MeleeRange, RangedRange, AttackSpeed, MoveSpeed, CritChance,
                    CritDamage, BlockChance, HealthRegen, LifeSteal, DoubleHitChance, MeleeDamage,
                    DamageMultiplier, HealthMultiplier, AttackSpeedReduction)

}  // namespace Games
