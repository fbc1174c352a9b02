/*
 * Runs single attacks through the damage functions and checks three results together: health lost
 * by the target, health left to the attacker, and the texts shown. Most rules sit in one table of
 * cases that a single parameterized test walks; the life steal cap and area damage have tests of
 * their own. Chances are set to 100 or left out, so the outcomes don't hang on the seed.
 */
#include <optional>
#include <string>
#include <vector>

#include "game/battle/damage/battle_utils.h"
#include "tests/game/battle_combat/combat_fixture.h"

namespace Games::tests {
namespace {

using T = DamageTextType;
using S = CharacterStatType;

// Chooses the damage function a case goes through. Unit and Projectile hand over the attacker,
// while NoAttacker passes null in its place.
enum class Via { Unit, Projectile, NoAttacker };

struct HitCase {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters and
  // digits.
  std::string name;
  Stats attacker;
  UnitAttackType attackType;
  Stats defender;
  Via via;
  // Health actually lost, not the size of the hit: a hit of 100 on a target with 60 health counts
  // as 60 here, though its text says 100.
  float damageTaken;
  float attackerHpAfter;
  std::vector<ShownText> texts;
  bool defenderDead = false;
};

// The attacker stands at 900 of 1,000 health, so life steal shows; the defender has health to spare.
const Stats kAttacker{{S::Hp, 1000}, {S::Atk, 100}};
// Takes the base table by value, so the shared constants stay as they are. A stat already in the
// table is overwritten, a new one is added.
Stats With(Stats stats, std::initializer_list<std::pair<const S, float>> extra) {
  for (const auto& [type, value] : extra) stats[type] = value;
  return stats;
}

std::vector<HitCase> Cases() {
  // The two bonuses multiply: 100 x 1.2 x 1.1 = 132 for a melee hit, where adding them would give
  // 130. A ranged hit gets the first alone, 120.
  const Stats bonuses = With(kAttacker, {{S::DamageMultiplier, 20}, {S::MeleeDamage, 10}});
  const Stats defender{{S::Hp, 10000}};
  // CritDamage adds to the base factor of 1.5, so 50 makes it 2.0 and the hit 200. Life steal of
  // 10 takes a tenth of the 132 dealt: health goes from 900 to 913.2 and the text rounds to +13. A
  // blocked hit gives no second hit either, even at a double hit chance of 100.
  return {
      {"MeleeTakesBothBonuses",
       bonuses,
       UnitAttackType::Melee,
       defender,
       Via::Unit,
       132,
       900,
       {{T::NormalDamage, "132"}}},
      {"RangedSkipsTheMeleeBonus",
       bonuses,
       UnitAttackType::Range,
       defender,
       Via::Projectile,
       120,
       900,
       {{T::NormalDamage, "120"}}},
      {"CriticalIsOneAndAHalf",
       With(kAttacker, {{S::CritChance, 100}}),
       UnitAttackType::Melee,
       defender,
       Via::Unit,
       150,
       900,
       {{T::CriticalDamage, "150"}}},
      {"CritDamageFiftyDoubles",
       With(kAttacker, {{S::CritChance, 100}, {S::CritDamage, 50}}),
       UnitAttackType::Melee,
       defender,
       Via::Unit,
       200,
       900,
       {{T::CriticalDamage, "200"}}},
      {"BlockStopsDamageAndLifeSteal",
       With(kAttacker, {{S::LifeSteal, 10}, {S::DoubleHitChance, 100}}),
       UnitAttackType::Melee,
       With(defender, {{S::BlockChance, 100}}),
       Via::Unit,
       0,
       900,
       {{T::BlockDamage, "BLOCK"}}},
      {"LifeStealHealsATenth",
       With(bonuses, {{S::LifeSteal, 10}}),
       UnitAttackType::Melee,
       defender,
       Via::Unit,
       132,
       913.2f,
       {{T::NormalDamage, "132"}, {T::Healing, "+13"}}},
      {"DoubleHitLandsTwiceNeverThrice",
       With(kAttacker, {{S::DoubleHitChance, 100}}),
       UnitAttackType::Melee,
       defender,
       Via::Unit,
       200,
       900,
       {{T::NormalDamage, "100"}, {T::CriticalDamage, "x2"}, {T::NormalDamage, "100"}}},
      {"DoubleHitOnAKillShowsOnlyTheLabel",
       With(kAttacker, {{S::DoubleHitChance, 100}}),
       UnitAttackType::Melee,
       {{S::Hp, 60}},
       Via::Unit,
       60,
       900,
       {{T::NormalDamage, "100"}, {T::CriticalDamage, "x2"}}},
      {"WithoutAttackerItIsPlainDamage",
       With(bonuses, {{S::CritChance, 100}}),
       UnitAttackType::Melee,
       With(defender, {{S::BlockChance, 100}}),
       Via::NoAttacker,
       75,
       900,
       {{T::NormalDamage, "75"}}},
      {"ADeadTargetTakesNothing", bonuses, UnitAttackType::Melee, defender, Via::Unit, 0, 900, {}, true},
  };
}

void PrintTo(const HitCase& hit, std::ostream* out) { *out << hit.name; }

class DamageResolutionTest : public CombatTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(DamageResolutionTest, OneAttack) {
  const HitCase& hit = GetParam();
  PlayerCharacter& attacker = Hero(hit.attacker);
  attacker.SetAttackType(hit.attackType);
  // Must follow Hero, which starts the unit at its full 1,000.
  attacker.Stats()[S::Hp].currentValue = 900;
  EnemyCharacter& defender = Enemy(hit.defender, {1, 0});
  if (hit.defenderDead) defender.Die();
  // Counting from 0 for a dead target makes the check below also demand that its health reads 0
  // after the hit.
  const float before = hit.defenderDead ? 0 : Hp(defender);
  Texts();

  switch (hit.via) {
    case Via::Unit: BattleUtils::MakeDamageByUnit(&attacker, &defender, 1); break;
    case Via::Projectile: BattleUtils::MakeDamageByProjectile(&defender, 100, 1, &attacker); break;
    // 50 x 1.5 = 75. The attacker exists but is not passed, so its bonuses and sure critical must
    // not show, and the defender's sure block doesn't stop the hit.
    case Via::NoAttacker: BattleUtils::MakeDamage(50, &defender, 1.5f, nullptr); break;
  }

  // A kill leaves health at 0 however far the hit went past it.
  EXPECT_FLOAT_EQ(before - Hp(defender), hit.damageTaken);
  EXPECT_FLOAT_EQ(Hp(attacker), hit.attackerHpAfter);
  EXPECT_EQ(Texts(), hit.texts);
}

INSTANTIATE_TEST_SUITE_P(CombatDamage, DamageResolutionTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(CombatTest, CombatLifeStealIsCappedAtFullHealth) {
  // Half of a 100 hit is 50, and 990 + 50 would be 1,040, so the cap at 1,000 takes effect.
  PlayerCharacter& attacker = Hero(With(kAttacker, {{S::LifeSteal, 50}}));
  attacker.Stats()[S::Hp].currentValue = 990;
  EnemyCharacter& defender = Enemy({{S::Hp, 10000}});
  BattleUtils::MakeDamageByUnit(&attacker, &defender, 1);
  EXPECT_FLOAT_EQ(Hp(attacker), 1000);
  // The text shows what was stolen, not what fitted.
  EXPECT_EQ(Texts().back(), (ShownText{T::Healing, "+50"}));
}

TEST_F(CombatTest, CombatAreaDamageHitsTheEnemiesInsideTheRadiusOnce) {
  EnemyCharacter& main = Enemy({{S::Hp, 1000}}, {0, 0});
  EnemyCharacter& near = Enemy({{S::Hp, 1000}}, {1, 1});
  EnemyCharacter& corner = Enemy({{S::Hp, 1000}}, {1.5f, 1.5f});  // inside the square, outside the circle
  // Area hits walk this list, and a unit made by Enemy is not in it until it is put there.
  SetEnemies({&main, &near, &corner});
  // The radius is 2 and the area share 0.5, so each enemy inside loses 50. The near one is about
  // 1.41 away, the corner one about 2.12, although neither of its coordinates exceeds 2.
  BattleUtils::MakeAoeDamage(100, &main, 2, 1, 0.5f);
  EXPECT_FLOAT_EQ(Hp(main), 850);  // half as one of the area, then the full direct hit
  EXPECT_FLOAT_EQ(Hp(near), 950);
  EXPECT_FLOAT_EQ(Hp(corner), 1000);
}

}  // namespace
}  // namespace Games::tests
