/*
 * Launches pooled projectiles at enemies, steps frames until they return to the pool, and checks
 * the path flown, the damage dealt and the slow left behind. Launch prepares and fires one
 * projectile, and Fly steps it and hands back its positions, so most tests are one call to each
 * followed by a look at Hp. Later tests reuse the same helpers for area damage and for UnitSlow,
 * which changes the MoveSpeed stat and has to put it back.
 */
#include <cmath>
#include <vector>

#include "core/kx_pool.h"
#include "game/battle/projectiles/base_pet_projectile.h"
#include "game/battle/projectiles/base_projectile.h"
#include "game/battle/projectiles/snow_fang_projectile.h"
#include "game/battle/projectiles/unit_slow.h"
#include "game/data/signals/game_signal.h"
#include "tests/game/battle_combat/combat_fixture.h"

namespace Games::tests {
namespace {

using S = CharacterStatType;

// The height factor is part of the template's name, so a straight arrow and an arcing one are
// separate templates. It is captured by value because the builder can run after this function has
// returned.
const engine::Template& Arrow(float heightFactor = 0.1f) {
  return engine::Templates::Register("CombatTest.Arrow." + std::to_string(heightFactor),
                                     [heightFactor](engine::Object& root) {
                                       auto& arrow = root.Add<BaseProjectile>();
                                       arrow.data.heightFactor = heightFactor;
                                       // This is a factor, not a percentage: a launch with 40
                                       // damage takes 80.
                                       arrow.damePercent = 2;
                                     });
}

class CombatProjectileTest : public CombatTest {
 protected:
  template <typename P = BaseProjectile>
  P& Launch(const engine::Template& prefab, BaseCharacter& target, engine::Vec2 from, float damage) {
    // Init comes first so that the target, position and damage set afterwards belong to this
    // launch, and Launch comes last, once all of them are in place. No attacker is given here.
    auto* projectile =
        Korvex::Core::KXPool::Spawn<P>(&prefab, BattleSetup::Instance()->ProjectileHolder.Get());
    projectile->Init();
    projectile->SetTargetCharacter(&target);
    projectile->SetInitPosition(engine::Vec3(from, 0));
    projectile->SetDmg(damage);
    projectile->Launch();
    return *projectile;
  }
  // Runs frames until the projectile is back in the pool, recording where it flew; at most `frames`.
  std::vector<engine::Vec3> Fly(BaseProjectile& projectile, int frames = 600) {
    std::vector<engine::Vec3> path;
    // An inactive object means the projectile is back in the pool. If the frame limit is reached
    // first the loop ends with it still active, which is why several tests check ActiveSelf
    // afterwards. A projectile that is already inactive yields an empty path, and back() must not
    // be called on that.
    for (int i = 0; i < frames && projectile.Owner().ActiveSelf(); ++i) {
      Frames(1);
      path.push_back(projectile.GetTransform().Position());
    }
    return path;
  }
};

TEST_F(CombatProjectileTest, AnArrowArcsToItsTargetAndDealsItsDamageTimesItsPercent) {
  EnemyCharacter& target = Enemy({{S::Hp, 1000}}, {6, 1});
  BaseProjectile& arrow = Launch(Arrow(), target, {0, 0}, 40);
  const auto path = Fly(arrow);
  EXPECT_FALSE(arrow.Owner().ActiveSelf());
  EXPECT_FLOAT_EQ(Hp(target), 920);
  // At 10 units a second it covers the 6 units in about 0.6 s.
  EXPECT_NEAR(static_cast<float>(path.size()) / 60, 0.6f, 0.05f);
  for (const engine::Vec3& p : path) EXPECT_TRUE(std::isfinite(p.y));
}

TEST_F(CombatProjectileTest, WithoutHeightTheFlightIsAStraightLine) {
  EnemyCharacter& target = Enemy({{S::Hp, 1000}}, {4, 2});
  BaseProjectile& arrow = Launch(Arrow(0), target, {0, 0}, 10);
  // The target at (4, 2) gives a slope of one half, so y has to stay close to x / 2 all the way.
  for (const engine::Vec3& p : Fly(arrow)) EXPECT_NEAR(p.y, p.x / 2, 0.11f) << p.x;
  EXPECT_FLOAT_EQ(Hp(target), 980);
}

// Straight above or on the very spot: no arc can be drawn over no width, and the flight must not turn NaN.
TEST_F(CombatProjectileTest, ATargetWithNoSidewaysDistanceIsReachedStraight) {
  // The first start is three units straight below the target, the second exactly on it. Each round
  // makes its own enemy, so the second hit is also measured from 1,000.
  for (engine::Vec2 from : {engine::Vec2{0, -3}, engine::Vec2{0, 0}}) {
    EnemyCharacter& target = Enemy({{S::Hp, 1000}}, {0, 0});
    BaseProjectile& arrow = Launch(Arrow(), target, from, 10);
    for (const engine::Vec3& p : Fly(arrow)) {
      EXPECT_TRUE(std::isfinite(p.y));
      EXPECT_FLOAT_EQ(p.x, 0);
    }
    EXPECT_FLOAT_EQ(Hp(target), 980);
  }
}

TEST_F(CombatProjectileTest, ATargetTooFarAwayIsNeverReached) {
  EnemyCharacter& target = Enemy({{S::Hp, 1000}}, {60, 0});
  BaseProjectile& arrow = Launch(Arrow(), target, {0, 0}, 10);
  const auto path = Fly(arrow);
  EXPECT_FALSE(arrow.Owner().ActiveSelf());
  EXPECT_FLOAT_EQ(Hp(target), 1000);
  // The arrow gives up near x = 50, ten units short. At 10 units a second that takes about 5 s, or
  // 300 frames, well inside Fly's limit of 600.
  EXPECT_NEAR(path.back().x, 50, 0.5f);
}

// The target goes back to the pool mid-flight and the same object comes out as a fresh enemy elsewhere: the
// arrow lands where it last aimed and hurts nobody.
TEST_F(CombatProjectileTest, AnArrowWhoseTargetWasPooledHitsNobodyWhoReusesIt) {
  EnemyCharacter& target = Enemy({{S::Hp, 1000}}, {6, 0});
  BaseProjectile& arrow = Launch(Arrow(), target, {0, 0}, 40);
  Frames(10);
  // These calls imitate a trip through the pool: the unit disappears, its object is switched on
  // again and its stats start afresh. The address stays the same, so a plain pointer comparison
  // could not tell the new enemy from the old.
  target.OnDisappear();
  target.Owner().SetActive(true);
  target.InitStat(StatList({{S::Hp, 1000}}));
  // The new enemy stands right where the arrow is heading, so a hit judged by place or by pointer
  // would show in its Hp.
  target.GetTransform().SetPosition(engine::Vec3(6, 0, 0));
  const auto path = Fly(arrow);
  EXPECT_FALSE(arrow.Owner().ActiveSelf());
  EXPECT_NEAR(path.back().x, 6, 0.35f);
  EXPECT_FLOAT_EQ(Hp(target), 1000);
  EXPECT_EQ(arrow.TargetCharacter(), nullptr);
}

TEST_F(CombatProjectileTest, TheEndOfAFightReturnsEveryFlyingProjectile) {
  EnemyCharacter& target = Enemy({{S::Hp, 1000}}, {8, 0});
  BaseProjectile& first = Launch(Arrow(), target, {0, 0}, 10);
  BaseProjectile& second = Launch(Arrow(), target, {1, 0}, 10);
  Frames(3);
  GameSignal::Mode::OnEndFight.Dispatch();
  EXPECT_FALSE(first.Owner().ActiveSelf());
  EXPECT_FALSE(second.Owner().ActiveSelf());
  // At 10 units a second the 8 units take 0.8 s, so one more second is enough for a projectile
  // still in flight to land and show up as damage.
  Frames(60);
  EXPECT_FLOAT_EQ(Hp(target), 1000);
}

TEST_F(CombatProjectileTest, AnAttackerLendsItsRulesAndInitAloneKeepsIt) {
  PlayerCharacter& hero = Hero({{S::Hp, 100}, {S::Atk, 10}, {S::DamageMultiplier, 50}});
  hero.SetAttackType(UnitAttackType::Range);
  EnemyCharacter& target = Enemy({{S::Hp, 1000}}, {3, 0});
  auto* arrow =
      Korvex::Core::KXPool::Spawn<BaseProjectile>(&Arrow(), BattleSetup::Instance()->ProjectileHolder.Get());
  arrow->Init(&hero).SetTargetCharacter(&target).SetInitPosition({0, 0, 0}).SetDmg(10);
  arrow->Launch();
  Fly(*arrow);
  EXPECT_FLOAT_EQ(Hp(target), 970);  // 10 x 2 x 1.5
  // Init without an argument leaves the earlier attacker in place, even after the flight is over.
  // A launch that needs another attacker has to pass it.
  arrow->Init();
  EXPECT_EQ(arrow->Attacker(), &hero);
}

TEST_F(CombatProjectileTest, AnAreaSplashSparesNobodyInsideAndHurtsTheTargetOnce) {
  const engine::Template& bomb = engine::Templates::Register("CombatTest.Bomb", [](engine::Object& root) {
    auto& p = root.Add<BaseProjectile>();
    p.data.aoe = true;
    // Around the impact at x = 4 the radius takes in the enemy at 5, one unit away, and leaves out
    // the one at 7, three units away.
    p.data.radiusAoeLimit = 1.5f;
    p.data.percentAoeDame = 0.5f;
  });
  EnemyCharacter& target = Enemy({{S::Hp, 1000}}, {4, 0});
  EnemyCharacter& beside = Enemy({{S::Hp, 1000}}, {5, 0});
  EnemyCharacter& away = Enemy({{S::Hp, 1000}}, {7, 0});
  // The distant enemy is listed too, so it is the radius that spares it and not its absence from
  // the list.
  SetEnemies({&target, &beside, &away});
  Fly(Launch(bomb, target, {0, 0}, 100));
  // The target takes the direct 100 and not another 50 from the splash; its neighbour takes 100 x
  // 0.5.
  EXPECT_FLOAT_EQ(Hp(target), 900);
  EXPECT_FLOAT_EQ(Hp(beside), 950);
  EXPECT_FLOAT_EQ(Hp(away), 1000);
}

class CombatSlowTest : public CombatProjectileTest {
 protected:
  static float Speed(BaseCharacter& unit) { return unit.Stats().GetStatValue(S::MoveSpeed); }
};

TEST_F(CombatSlowTest, ANewSlowReplacesTheRunningOneFromTheFullSpeed) {
  EnemyCharacter& enemy = Enemy({{S::Hp, 100}, {S::MoveSpeed, 4}});
  UnitSlow::Apply(enemy, 0.5f, 1);
  EXPECT_FLOAT_EQ(Speed(enemy), 2);
  Frames(30);
  // The quarter is taken off the full speed of 4, giving 3. Taken off the already slowed 2 it
  // would give 1.5.
  UnitSlow::Apply(enemy, 0.25f, 1);
  EXPECT_FLOAT_EQ(Speed(enemy), 3);
  // The first slow would have ended at frame 60 and the second ends at frame 90. This step stops
  // at 75, between the two, and the next one goes on to 95.
  Frames(45);
  EXPECT_FLOAT_EQ(Speed(enemy), 3);  // the first slow's end no longer counts
  Frames(20);
  EXPECT_FLOAT_EQ(Speed(enemy), 4);
  EXPECT_FALSE(enemy.Get<UnitSlow>()->IsSlowed());
}

TEST_F(CombatSlowTest, ASlowCutShortPutsTheSpeedBack) {
  EnemyCharacter& enemy = Enemy({{S::Hp, 100}, {S::MoveSpeed, 4}});
  UnitSlow::Apply(enemy, 0.5f, 5);
  // Disabling the component restores the speed at once, although the slow had 5 s to run.
  enemy.Get<UnitSlow>()->SetEnabled(false);
  EXPECT_FLOAT_EQ(Speed(enemy), 4);
}

TEST_F(CombatSlowTest, ASlowWithoutMeaningChangesNothing) {
  EnemyCharacter& enemy = Enemy({{S::Hp, 100}, {S::MoveSpeed, 4}});
  EnemyCharacter& still = Enemy({{S::Hp, 100}});
  // No strength, no duration and a unit without a MoveSpeed stat are each turned away before a
  // UnitSlow component is added, hence the null checks below.
  UnitSlow::Apply(enemy, 0, 5);
  UnitSlow::Apply(enemy, 0.5f, 0);
  UnitSlow::Apply(still, 0.5f, 5);
  EXPECT_FLOAT_EQ(Speed(enemy), 4);
  EXPECT_EQ(enemy.Get<UnitSlow>(), nullptr);
  EXPECT_EQ(still.Get<UnitSlow>(), nullptr);
}

TEST_F(CombatSlowTest, ASnowFangHitHurtsPlainlyAndSlows) {
  const engine::Template& fang = engine::Templates::Register(
      "CombatTest.Fang", [](engine::Object& root) { root.Add<SnowFangProjectile>(); });
  PlayerCharacter& caster = Hero({{S::Hp, 100}, {S::CritChance, 100}});
  EnemyCharacter& enemy = Enemy({{S::Hp, 1000}, {S::MoveSpeed, 4}}, {3, 0});
  auto* projectile =
      Korvex::Core::KXPool::Spawn<SnowFangProjectile>(&fang, BattleSetup::Instance()->ProjectileHolder.Get());
  // The slow is configured before Init and still takes effect on the hit, so Init leaves these
  // settings alone. The caster's CritChance of 100 is there to show that the hit deals exactly 30
  // all the same.
  projectile->ConfigureSlow(&caster, 0.5f, 2);
  projectile->Init(&caster).SetTargetCharacter(&enemy).SetInitPosition({0, 0, 0}).SetDmg(30);
  projectile->Launch();
  Fly(*projectile);
  EXPECT_FLOAT_EQ(Hp(enemy), 970);
  EXPECT_FLOAT_EQ(Speed(enemy), 2);
}

}  // namespace
}  // namespace Games::tests
