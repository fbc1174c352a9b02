#include <string>
#include <vector>

#include "core/kx_pool.h"
#include "game/battle/effects/base_status_effect.h"
#include "game/battle/scene/battle_setup.h"
#include "platform/scene/template.h"
#include "tests/game/battle_core/battle_core_fixture.h"

namespace Games::BattleCoreTest {
namespace {

using engine::Vec3;

class BattleUnitsTest : public BattleCoreFixture {
 protected:
  void SetUp() override {
    BattleCoreFixture::SetUp();
    BuildController();
  }
};

// The reach of a unit: the range by attack type times the scale, never below the two radii plus the skin,
// compared with the planar distance plus the stop distance; the approach point lies that far less the stop
// distance from the target, toward the unit (straight above it when they stand on one spot).
TEST_F(BattleUnitsTest, AttackDistanceRangeAndApproachPoint) {
  struct Case {
    UnitAttackType type;
    float range, scale, stop;
    Vec3 at;
    float distance;
    bool inRange;
    Vec3 approach;
  };
  const Case cases[] = {
      {UnitAttackType::Range, 4, 1.5f, 0.2f, {6.2f, 0, 0}, 6, true, {5.8f, 0, 0}},
      {UnitAttackType::Range, 4, 1.5f, 0.2f, {0, 6.25f, 0}, 6, false, {0, 5.8f, 0}},
      {UnitAttackType::Melee, 0.3f, 1, 0, {3, 0, 0}, 1.05f, false, {1.05f, 0, 0}},
      {UnitAttackType::Melee, 0.3f, 1, 0, {0, 0, 0}, 1.05f, true, {0, 1.05f, 0}},
  };
  for (const Case& c : cases) {
    auto& target = MakeUnit<EnemyCharacter>("Target", TeamId::Enemy, Vec3(0, 0, 0));
    auto& unit = MakeUnit<PlayerCharacter>("Unit", TeamId::Player, c.at);
    UnitStats stats;
    stats.rangedRange = c.range;
    stats.meleeRange = c.range;
    target.OnCreate(UnitStats{}.List());
    unit.OnCreate(stats.List());
    unit.SetAttackType(c.type);
    unit.baseScale = c.scale;
    unit.followerEntity->SetStopDistance(c.stop);
    EXPECT_FLOAT_EQ(unit.GetAttackApproachDistance(nullptr), c.range * c.scale);
    unit.SetTarget(&target);
    EXPECT_FLOAT_EQ(unit.GetAttackApproachDistance(&target), c.distance);
    EXPECT_EQ(unit.IsEnoughRangeToAttack(), c.inRange);
    EXPECT_EQ(unit.IsNeedMoveToPosition(), !c.inRange);
    Vec3 approach = unit.GetAttackApproachDestination();
    EXPECT_NEAR(approach.x, c.approach.x, 1e-5f);
    EXPECT_NEAR(approach.y, c.approach.y, 1e-5f);
    target.Owner().Destroy();
    unit.Owner().Destroy();
    engine::World::Tick(kStep);
  }
}

// Overkill leaves health below 0 until the death sets it to 0; the death runs once, is announced once,
// and the unit leaves at the end of that frame. Hits and heals in between change nothing.
TEST_F(BattleUnitsTest, ADeathRunsOnceAndTheUnitLeavesAtTheFrameEnd) {
  controller->StartFlow(BattleType::Camp, 0, 0);
  auto& enemy = MakeUnit<EnemyCharacter>("Enemy", TeamId::Enemy, Vec3(1, 0, 0));
  Spawn(enemy, UnitStats{.hp = 100});
  int deaths = 0;
  float seenHp = 1;
  GameSignal::Mode::OnCharacterDead.Add([&](BaseCharacter& unit) {
    ++deaths;
    seenHp = unit.Stats().GetStatValue(CharacterStatType::Hp);
  });
  enemy.TakenDamage(130, nullptr);
  EXPECT_EQ(deaths, 1);
  EXPECT_FLOAT_EQ(seenHp, 0) << "the death sets the overkill to 0 before announcing it";
  EXPECT_TRUE(enemy.IsDie());
  EXPECT_EQ(enemy.Fsm()->CurrentState()->GetStateID(), StateID::Die);
  enemy.TakenDamage(10, nullptr);
  enemy.ApplyHeal(50);
  enemy.Die();
  EXPECT_EQ(deaths, 1);
  EXPECT_FLOAT_EQ(enemy.Stats().GetStatValue(CharacterStatType::Hp), 0);
  EXPECT_TRUE(enemy.Owner().ActiveSelf()) << "a dead unit stays for the rest of its frame";
  engine::World::Tick(kStep);
  EXPECT_FALSE(enemy.Owner().ActiveSelf());
  EXPECT_TRUE(updateManager->ActiveCharacters().empty());
}

// A held unit lapses when the unit goes back to the pool, and stays empty when the same clone comes out
// again as a new unit; the pooled unit starts clean: full health, no target, no death flags.
TEST_F(BattleUnitsTest, AHeldUnitLapsesWhenItsCloneIsPooledAndReused) {
  controller->StartFlow(BattleType::Camp, 0, 0);
  const engine::Template& enemyTemplate =
      engine::Templates::Register("PooledEnemy", [](engine::Object& root) {
        root.Add<engine::FollowerAgent>();
        auto& unit = root.Add<EnemyCharacter>();
        unit.teamId = TeamId::Enemy;
        unit.followerEntity = root.Get<engine::FollowerAgent>();
      });
  auto& hero = MakeUnit<PlayerCharacter>("Hero", TeamId::Player, Vec3(0, 0, 0));
  Spawn(hero, UnitStats{});
  auto* first = Korvex::Core::KXPool::Spawn<EnemyCharacter>(&enemyTemplate);
  ASSERT_NE(first, nullptr);
  Spawn(*first, UnitStats{.hp = 50});
  UnitRef held(first);
  hero.SetTarget(first);
  EXPECT_EQ(held.Get(), first);
  first->TakenDamage(80, &hero);
  EXPECT_EQ(held.Get(), first) << "still there until the frame ends";
  engine::World::Tick(kStep);
  EXPECT_EQ(held.Get(), nullptr);
  EXPECT_EQ(hero.Target(), nullptr);
  EXPECT_FALSE(hero.HasLivingTarget());

  auto* second = Korvex::Core::KXPool::Spawn<EnemyCharacter>(&enemyTemplate);
  ASSERT_EQ(second, first) << "the pool hands out the same clone";
  Spawn(*second, UnitStats{.hp = 50});
  EXPECT_EQ(held.Get(), nullptr) << "the new life is somebody else";
  EXPECT_FALSE(second->IsDie());
  EXPECT_FLOAT_EQ(second->Stats().GetStatValue(CharacterStatType::Hp), 50);
  second->TakenDamage(80, &hero);
  EXPECT_TRUE(second->IsDie()) << "the second life can die again";
}

// A death whose announcement clears the level and hands the same clone out again as a new unit (a mode
// that starts its next stage at once): the rest of the old death leaves the new life alone.
TEST_F(BattleUnitsTest, ADeathDoesNotReachIntoTheNextLifeOfItsClone) {
  controller->StartFlow(BattleType::Camp, 0, 0);
  const engine::Template& pooled = engine::Templates::Register("ReusedPooledEnemy", [](engine::Object& root) {
    root.Add<engine::FollowerAgent>();
    auto& machine = root.Add<BaseCharacterStateMachine>();
    root.Add<BaseDieState>();
    root.Add<BaseNormalAttackState>().canEnterToStates = {StateID::Move, StateID::Idle};
    root.Add<BaseMoveState>().canEnterToStates = {StateID::Attack, StateID::Idle};
    root.Add<BaseIdleState>().canEnterToStates = {StateID::Move, StateID::Attack};
    auto& unit = root.Add<EnemyCharacter>();
    unit.teamId = TeamId::Enemy;
    unit.followerEntity = root.Get<engine::FollowerAgent>();
    unit.fsm = &machine;
  });
  // The level's clean-up empties the enemy holder, which pools the dying unit without its own help.
  engine::Object& setupObject = engine::Object::Create("BattleSetup");
  BattleSetup& setup = setupObject.Add<BattleSetup>();
  setup.EnemyHolder = &engine::Object::Create("EnemyHolder", &setupObject);
  auto* first = Korvex::Core::KXPool::Spawn<EnemyCharacter>(&pooled, setup.EnemyHolder.Get());
  Spawn(*first, UnitStats{.hp = 10});
  EnemyCharacter* reused = nullptr;
  flows[BattleType::Camp]->onDead = [&](BaseCharacter&) {
    if (reused) return;
    controller->StartStage(0, 1);
    reused = Korvex::Core::KXPool::Spawn<EnemyCharacter>(&pooled, setup.EnemyHolder.Get());
    Spawn(*reused, UnitStats{.hp = 10});
  };
  first->TakenDamage(50, nullptr);
  ASSERT_EQ(reused, first) << "the pool handed out the same clone";
  EXPECT_FALSE(reused->IsDie());
  EXPECT_EQ(reused->Fsm()->CurrentState()->GetStateID(), StateID::Idle);
  engine::World::Tick(kStep);
  EXPECT_TRUE(reused->Owner().ActiveSelf()) << "the old death does not send the new unit back to the pool";
  EXPECT_EQ(BattleController::EnemyUnits(), (std::vector<BaseCharacter*>{reused}));
}

// Healing is capped at full health and ignored when it is not positive.
TEST_F(BattleUnitsTest, HealingIsCappedAndNeedsAPositiveAmount) {
  auto& hero = MakeUnit<PlayerCharacter>("Hero", TeamId::Player, Vec3(0, 0, 0));
  hero.OnCreate(UnitStats{.hp = 1000}.List());
  hero.TakenDamage(300, nullptr);
  hero.ApplyHeal(-50);
  hero.ApplyHeal(0);
  EXPECT_FLOAT_EQ(hero.Stats().GetStatValue(CharacterStatType::Hp), 700);
  hero.ApplyHeal(200);
  EXPECT_FLOAT_EQ(hero.Stats().GetStatValue(CharacterStatType::Hp), 900);
  hero.ApplyHeal(500);
  EXPECT_FLOAT_EQ(hero.Stats().GetStatValue(CharacterStatType::Hp), 1000);
}

// HealthRegen 5 of 1,000 heals 50 every 3 engine seconds, from the hero's creation on (the hero spawned
// during the StartFight dispatch never hears it) and only while a fight runs; a won wave whose next fight
// starts inside the EndFight dispatch keeps it running; the end of the battle stops it.
TEST_F(BattleUnitsTest, TheHeroRegeneratesDuringFightsFromItsCreationOn) {
  RecordingFlow& flow = *flows[BattleType::Camp];
  PlayerCharacter* hero = nullptr;
  flow.onStartFight = [&] {
    if (hero) return;
    hero = &MakeUnit<PlayerCharacter>("Hero", TeamId::Player, Vec3(0, 0, 0));
    Spawn(*hero, UnitStats{.hp = 1000, .healthRegen = 5});
  };
  controller->StartFlow(BattleType::Camp, 0, 0);
  ASSERT_NE(hero, nullptr);
  hero->TakenDamage(400, nullptr);
  Frames(2.9f);
  EXPECT_FLOAT_EQ(hero->Stats().GetStatValue(CharacterStatType::Hp), 600);
  Frames(0.2f);
  EXPECT_FLOAT_EQ(hero->Stats().GetStatValue(CharacterStatType::Hp), 650);

  // The next fight begins inside the EndFight dispatch; the hero hears EndFight after it.
  flow.onEndFight = [&](LevelOutcome) { controller->ApplyBattleState(BattleState::StartFight, -1, -1); };
  controller->RequestCompleteFight(LevelOutcome::Win);
  ASSERT_EQ(BattleController::StateBattle(), BattleState::StartFight);
  EXPECT_TRUE(hero->IsHealthRegenRunning());
  Frames(3.05f);
  EXPECT_FLOAT_EQ(hero->Stats().GetStatValue(CharacterStatType::Hp), 700);

  // Outside a fight the routine heals nothing.
  controller->ApplyBattleState(BattleState::CompleteFight, -1, -1);
  Frames(3.05f);
  EXPECT_FLOAT_EQ(hero->Stats().GetStatValue(CharacterStatType::Hp), 700);
  GameSignal::Mode::OnEndBattle.Dispatch();
  EXPECT_FALSE(hero->IsHealthRegenRunning());
}

// An enemy holds one effect per type: a second application updates and stacks the running one. Going back
// to the pool removes every effect; the hero ignores them all.
class CountingEffect : public BaseStatusEffect {
 public:
  static inline int stacks = 0;
  static inline int removed = 0;
  CountingEffect() { SetType(StatusEffectType::Poison); }
  void StackEffect() override { ++stacks; }
  void RemoveEffect() override {
    ++removed;
    BaseStatusEffect::RemoveEffect();
  }
};

TEST_F(BattleUnitsTest, OneEffectPerTypeStacksAndPoolingRemovesThem) {
  const engine::Template& poison =
      engine::Templates::Register("CountingPoison", [](engine::Object& root) { root.Add<CountingEffect>(); });
  engine::Object& prototype = engine::Instantiate(poison);
  auto* effectTemplate = prototype.Get<CountingEffect>();
  prototype.SetActive(false);

  auto& hero = MakeUnit<PlayerCharacter>("Hero", TeamId::Player, Vec3(0, 0, 0));
  auto& enemy = MakeUnit<EnemyCharacter>("Enemy", TeamId::Enemy, Vec3(2, 0, 0));
  hero.OnCreate(UnitStats{}.List());
  enemy.OnCreate(UnitStats{}.List());

  enemy.ApplyStatusEffect(&hero, effectTemplate, 20, 1, 5, 1);
  BaseStatusEffect* running = enemy.StatusEffect(StatusEffectType::Poison);
  ASSERT_NE(running, nullptr);
  EXPECT_NE(running, effectTemplate) << "the enemy carries a clone";
  EXPECT_EQ(running->Owner().Parent(), &enemy.Owner());
  enemy.ApplyStatusEffect(&hero, effectTemplate, 40, 1, 3, 0);
  EXPECT_EQ(enemy.StatusEffect(StatusEffectType::Poison), running);
  EXPECT_EQ(CountingEffect::stacks, 1);
  EXPECT_FLOAT_EQ(running->DamageInit(), 40);
  EXPECT_FLOAT_EQ(running->Duration(), 3);

  hero.ApplyStatusEffect(&enemy, effectTemplate, 20, 1, 5, 1);
  hero.AddStatusEffect(&enemy, effectTemplate);
  EXPECT_FALSE(hero.HasStatusEffect(StatusEffectType::Poison));

  enemy.OnDisappear();
  EXPECT_EQ(CountingEffect::removed, 1);
  EXPECT_FALSE(enemy.HasStatusEffect(StatusEffectType::Poison));
  EXPECT_FALSE(running->Owner().ActiveSelf());
  EXPECT_NE(running->Owner().Parent(), &enemy.Owner());

  // Emptying a holder pools a unit without asking it; it still comes back clean, and a held reference lapses.
  const engine::Template& enemyTemplate = engine::Templates::Register(
      "PoisonedEnemy", [](engine::Object& root) { root.Add<EnemyCharacter>().teamId = TeamId::Enemy; });
  engine::Object& holder = engine::Object::Create("EnemyHolder");
  auto* pooled = Korvex::Core::KXPool::Spawn<EnemyCharacter>(&enemyTemplate, &holder);
  pooled->OnCreate(UnitStats{}.List());
  pooled->ApplyStatusEffect(&hero, effectTemplate, 20, 1, 5, 1);
  ASSERT_TRUE(pooled->HasStatusEffect(StatusEffectType::Poison));
  UnitRef held(pooled);
  BattleSetup::ClearHolder(&holder);
  EXPECT_EQ(held.Get(), nullptr);
  EXPECT_EQ(CountingEffect::removed, 2);
  auto* again = Korvex::Core::KXPool::Spawn<EnemyCharacter>(&enemyTemplate, &holder);
  ASSERT_EQ(again, pooled);
  again->OnCreate(UnitStats{}.List());
  EXPECT_FALSE(again->HasStatusEffect(StatusEffectType::Poison));
}

}  // namespace
}  // namespace Games::BattleCoreTest
