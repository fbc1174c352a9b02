#include "game/battle/feedback/follower_destination_target.h"
#include "platform/render/particle_system.h"
#include "platform/render/text/world_text.h"
#include "tests/game/battle_core/battle_core_fixture.h"

namespace Games::BattleCoreTest {
namespace {

using engine::Vec3;

class UnitFeedbackTest : public BattleCoreFixture {};

// 250 of 1,000 after a hit of 500: the fill jumps to 0.75, the trail follows from 0.5 in 0.2 s, the text
// reads "250". Overkill reads "0", and the bar hides when its trail ends after the death.
TEST_F(UnitFeedbackTest, TheBarJumpsTheTrailFollowsAndAnEmptyBarHides) {
  auto& enemy = MakeUnit<EnemyCharacter>("Enemy", TeamId::Enemy, Vec3(0, 0, 0));
  enemy.OnCreate(UnitStats{.hp = 1000}.List());
  HealthBar& bar = *enemy.healthBar;
  EXPECT_TRUE(bar.Owner().ActiveSelf());
  EXPECT_EQ(bar.Fill(), 0);
  enemy.TakenDamage(500, nullptr);
  Frames(0.25f);
  enemy.TakenDamage(250, nullptr);
  EXPECT_FLOAT_EQ(bar.Fill(), 0.75f);
  EXPECT_FLOAT_EQ(bar.FillTransition(), 0.5f);
  EXPECT_EQ(bar.txtCurrentHealth ? bar.txtCurrentHealth->Value()
                                 : HealthBar::HealthText({CharacterStatType::Hp, 1000, 250}),
            "250");
  Frames(0.1f);
  EXPECT_GT(bar.FillTransition(), 0.5f);
  EXPECT_LT(bar.FillTransition(), 0.75f);
  Frames(0.15f);
  EXPECT_FLOAT_EQ(bar.FillTransition(), 0.75f);

  EXPECT_EQ(HealthBar::HealthText({CharacterStatType::Hp, 1000, -30}), "0");
  EXPECT_EQ(HealthBar::HealthText({CharacterStatType::Hp, 1000.6f, 1000.6f}), "1001");
  EXPECT_EQ(HealthBar::HealthText({CharacterStatType::Hp, 1000, 1200}), "1000");
  enemy.TakenDamage(280, nullptr);
  EXPECT_TRUE(bar.Owner().ActiveSelf());
  Frames(0.25f);
  EXPECT_FALSE(bar.Owner().ActiveSelf()) << "health 0 once the trail ended";
}

// A pooled unit comes back with a full bar: a trail still running from its last life is stopped.
TEST_F(UnitFeedbackTest, InitStopsTheTrailOfTheLastLife) {
  auto& enemy = MakeUnit<EnemyCharacter>("Enemy", TeamId::Enemy, Vec3(0, 0, 0));
  enemy.OnCreate(UnitStats{.hp = 100}.List());
  enemy.TakenDamage(60, nullptr);
  Frames(0.05f);
  enemy.OnCreate(UnitStats{.hp = 100}.List());
  Frames(0.3f);
  EXPECT_EQ(enemy.healthBar->Fill(), 0);
  EXPECT_EQ(enemy.healthBar->FillTransition(), 0);
  EXPECT_TRUE(enemy.healthBar->Owner().ActiveSelf());
}

// The flash fades in white at half alpha over 0.2 s and clears; a hit during it does not restart it.
TEST_F(UnitFeedbackTest, TheHitFlashIsNotRestartedByHitsDuringIt) {
  auto& enemy = MakeUnit<EnemyCharacter>("Enemy", TeamId::Enemy, Vec3(0, 0, 0));
  enemy.OnCreate(UnitStats{}.List());
  engine::SpriteRenderer& body = *enemy.damageEffect->renderer[0];
  enemy.TakenDamage(10, nullptr);
  Frames(0.1f);
  float halfway = body.FlashColor().a;
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 0.5f);
  enemy.TakenDamage(10, nullptr);
  Frames(0.12f);
  EXPECT_EQ(body.FlashColor().a, 0) << "the first flash ended on time, the second hit did not restart it";
  enemy.TakenDamage(10, nullptr);
  Frames(0.1f);
  EXPECT_GT(body.FlashColor().a, 0) << "a hit after the flash starts a new one";
}

// Effects a unit does not carry are ignored; the ones it carries show and hide, and a death hides them.
TEST_F(UnitFeedbackTest, MissingEffectsAreIgnoredAndADeathHidesTheOthers) {
  auto& enemy = MakeUnit<EnemyCharacter>("Enemy", TeamId::Enemy, Vec3(0, 0, 0));
  engine::Object& frostObject = engine::Object::Create("frost", &enemy.Owner());
  auto& frost = frostObject.Add<engine::ParticleSystem>();
  enemy.unitVfx->FrostPowerOrbFrostElementalVfx = &frost;
  enemy.OnCreate(UnitStats{}.List());
  enemy.unitVfx->ShowVfx(UnitVfxType::HealChainVfx);
  enemy.unitVfx->HideVfx(UnitVfxType::SingleHealVfx);
  enemy.unitVfx->ShowVfx(UnitVfxType::FrostVfx);
  EXPECT_TRUE(frostObject.ActiveSelf());
  EXPECT_EQ(enemy.unitVfx->GetParticle(UnitVfxType::FrostVfx), &frost);
  EXPECT_EQ(enemy.unitVfx->GetParticle(UnitVfxType::HealChainVfx), nullptr);
  enemy.TakenDamage(5000, nullptr);
  EXPECT_FALSE(frostObject.ActiveSelf());
}

// The destination anchor stays at the root, so the unit's walk does not carry it; clearing the destination
// leaves it where it was and stops the agent.
TEST_F(UnitFeedbackTest, TheAnchorStaysAtTheRootAndClearingStopsTheAgent) {
  engine::Object& host = engine::Object::Create("Walker");
  auto& agent = host.Add<engine::FollowerAgent>();
  agent.SetMaxSpeed(2);
  auto& target = FollowerDestinationTarget::GetOrAdd(host);
  EXPECT_EQ(&FollowerDestinationTarget::GetOrAdd(host), &target);
  target.SetDestination(Vec3(4, 0, 0));
  ASSERT_NE(target.Anchor(), nullptr);
  EXPECT_EQ(target.Anchor()->Name(), "Walker_DestinationAnchor");
  EXPECT_EQ(target.Anchor()->Parent(), nullptr);
  Frames(1.0f);
  EXPECT_NEAR(host.GetTransform().Position().x, 2, 0.1f);
  EXPECT_EQ(target.Anchor()->GetTransform().Position(), Vec3(4, 0, 0));
  target.ClearDestination();
  Frames(0.5f);
  EXPECT_NEAR(host.GetTransform().Position().x, 2, 0.1f);
  EXPECT_FALSE(agent.HasDestination());
  EXPECT_EQ(target.Anchor()->GetTransform().Position(), Vec3(4, 0, 0));
}

}  // namespace
}  // namespace Games::BattleCoreTest
