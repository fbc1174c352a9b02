/*
 * Poisons enemies and steps time to check how many ticks land, what each takes off and when the
 * effect leaves the unit. Poison applies a clone of one shared template and Seconds advances the
 * clock in tenths, so expected Hp is the starting value minus ticks times damage. The last test
 * applies the poison through a pet projectile's hit instead, to show that settings from one launch
 * do not reach the next.
 */
#include "core/kx_pool.h"
#include "game/battle/effects/poison_status_effect.h"
#include "game/battle/projectiles/base_pet_projectile.h"
#include "tests/game/battle_combat/combat_fixture.h"

namespace Games::tests {
namespace {

using S = CharacterStatType;

const engine::Template& PoisonTemplate() {
  return engine::Templates::Register("CombatTest.Poison", [](engine::Object& root) {
    auto& poison = root.Add<PoisonStatusEffect>();
    poison.particle = &engine::Object::Create("particle", &root);
    poison.defaultDuration = 5;
    poison.defaultTickInterval = 1;
  });
}

class CombatPoisonTest : public CombatTest {
 protected:
  // The poison has no attacker and a fixed interval of 1 s, so the number of ticks follows from
  // the duration alone. A duration of 0 falls back to the template's.
  void Poison(EnemyCharacter& enemy, float damage, float duration, float percent = 1) {
    enemy.ApplyStatusEffect(nullptr, BaseStatusEffect::OfTemplate(&PoisonTemplate()), damage, percent,
                            duration, 1);
  }
  // Tenths of a second; checks fall half a tenth away from a tick, clear of rounding in the sums.
  static void Seconds(float seconds) { Frames(static_cast<int>(seconds * 10 + 0.5f), 0.1f); }
};

TEST_F(CombatPoisonTest, TicksAreDurationOverIntervalRoundedHalfToEven) {
  EXPECT_EQ(PoisonStatusEffect::TickCount(5, 1), 5);
  // Two and a half goes down to 2 and three and a half up to 4, the even neighbour each time. The
  // last case, a third, would round to 0 but still gives one tick.
  EXPECT_EQ(PoisonStatusEffect::TickCount(2.5f, 1), 2);
  EXPECT_EQ(PoisonStatusEffect::TickCount(3.5f, 1), 4);
  EXPECT_EQ(PoisonStatusEffect::TickCount(1, 3), 1);
}

TEST_F(CombatPoisonTest, APoisonTicksOncePerSecondThenLeavesTheUnit) {
  EnemyCharacter& enemy = Enemy({{S::Hp, 1000}});
  Poison(enemy, 10, 0);  // no duration given: the template's 5 s
  EXPECT_TRUE(enemy.HasStatusEffect(StatusEffectType::Poison));
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(Hp(enemy), 1000);
  Seconds(1);
  EXPECT_FLOAT_EQ(Hp(enemy), 990);
  Seconds(5);
  EXPECT_FLOAT_EQ(Hp(enemy), 950);
  EXPECT_FALSE(enemy.HasStatusEffect(StatusEffectType::Poison));
}

// The second poison reuses the first one's clone from the pool, and must not keep its 2 s.
TEST_F(CombatPoisonTest, APooledPoisonStartsFromTheTemplatesDefaults) {
  EnemyCharacter& first = Enemy({{S::Hp, 1000}});
  Poison(first, 10, 2);
  // One second more than the poison lasts, so it has ended and its clone is free for reuse. Had
  // the 2 s been kept, the second enemy would end at 980 and not 950.
  Seconds(3);
  EXPECT_FLOAT_EQ(Hp(first), 980);
  EnemyCharacter& second = Enemy({{S::Hp, 1000}});
  Poison(second, 10, 0);
  Seconds(6);
  EXPECT_FLOAT_EQ(Hp(second), 950);
}

TEST_F(CombatPoisonTest, PoisonAgainRestartsFromTheFirstTick) {
  EnemyCharacter& enemy = Enemy({{S::Hp, 1000}});
  Poison(enemy, 10, 5);
  Seconds(3.5f);
  EXPECT_FLOAT_EQ(Hp(enemy), 970);
  Poison(enemy, 10, 5);
  // Ten seconds is long enough for leftovers to show: the two ticks still due from the first
  // poison would bring the result to 900.
  Seconds(10);
  EXPECT_FLOAT_EQ(Hp(enemy), 920);  // 3 + 5 ticks
}

TEST_F(CombatPoisonTest, ANoughtPercentDealsTheFullDamage) {
  EnemyCharacter& enemy = Enemy({{S::Hp, 1000}});
  // A percent of 0 counts as 1, so two ticks of 10 land. Used as a plain factor it would leave the
  // enemy at 1,000.
  Poison(enemy, 10, 2, 0);
  Seconds(3);
  EXPECT_FLOAT_EQ(Hp(enemy), 980);
}

TEST_F(CombatPoisonTest, ATargetThatDiesTakesNoFurtherTicks) {
  EnemyCharacter& enemy = Enemy({{S::Hp, 25}});
  Poison(enemy, 10, 5);
  Seconds(2.5f);
  EXPECT_FLOAT_EQ(Hp(enemy), 5);
  // Die empties the remaining 5 Hp and ends the poison, although three of its five ticks were
  // still due.
  enemy.Die();
  Seconds(4);
  EXPECT_FLOAT_EQ(Hp(enemy), 0);
  EXPECT_FALSE(enemy.HasStatusEffect(StatusEffectType::Poison));
}

// Launches from one template never share status settings: Init clears what the last launch configured.
TEST_F(CombatPoisonTest, PetProjectilesDoNotCarrySettingsIntoTheNextLaunch) {
  const engine::Template& dart = engine::Templates::Register("CombatTest.Dart", [](engine::Object& root) {
    root.Add<BasePetProjectile>().statusEffectOnHit = &PoisonTemplate();
  });
  EnemyCharacter& first = Enemy({{S::Hp, 1000}}, {2, 0});
  EnemyCharacter& second = Enemy({{S::Hp, 1000}}, {-2, 0});
  auto launch = [&](EnemyCharacter& target, bool configure) {
    auto* projectile = Korvex::Core::KXPool::Spawn<BasePetProjectile>(
        &dart, BattleSetup::Instance()->ProjectileHolder.Get());
    projectile->Init();
    // This has to follow Init, which would wipe it. The hit itself deals 0, so any loss of Hp
    // comes from the poison.
    if (configure) projectile->ConfigureStatusEffectOnHit(30, 2, 1, 1);
    projectile->SetTargetCharacter(&target).SetInitPosition({0, 0, 0}).SetDmg(0);
    projectile->Launch();
    Frames(60);
  };
  launch(first, true);
  launch(second, false);
  Seconds(6);
  EXPECT_FLOAT_EQ(Hp(first), 1000 - 2 * 30);
  // The template's own damage (none) for its 5 s: a poison that hurts nobody.
  EXPECT_FLOAT_EQ(Hp(second), 1000);
}

}  // namespace
}  // namespace Games::tests
