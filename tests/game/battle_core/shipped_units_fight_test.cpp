/*
 * Plays whole duels between the hero template and an enemy template, ticking the world until a
 * winner is recorded. StartFlow leads to DuelFlow::OnStartFight, which spawns, places and lists
 * both units; each death then makes the flow check for a win or a loss, and the outcome it
 * receives ends the test's loop. Meanwhile the test samples health, distance and projectiles after
 * each tick. The enemy template's name must be set before StartFlow.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/kx_pool.h"
#include "game/battle/controller/battle_controller.h"
#include "game/battle/controller/battle_flow_base.h"
#include "game/battle/fsm/base_character_state_machine.h"
#include "game/battle/fsm/character_state_update_manager.h"
#include "game/battle/scene/battle_setup.h"
#include "game/battle/units/enemy_character.h"
#include "game/battle/units/player_character.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"
#include "scenes/battle/units/unit_templates.h"
#include "tests/game/data/table_fixture.h"

namespace Games {
namespace {

using engine::Object;
using engine::Vec3;

constexpr float kStep = 1 / 60.f;

// The range argument sets only the ranged reach; melee stays at 0.3 whichever template is
// fighting.
std::vector<BaseStat> Stats(float hp, float atk, float range) {
  return {{CharacterStatType::Hp, hp, hp},
          {CharacterStatType::Atk, atk, atk},
          {CharacterStatType::MeleeRange, 0.3f, 0.3f},
          {CharacterStatType::RangedRange, range, range},
          {CharacterStatType::AttackSpeed, 1, 1},
          {CharacterStatType::MoveSpeed, 2, 2}};
}

// Spawns the shipped hero and one enemy of the given template at the start of the fight, as the campaign
// spawner does, and decides the fight by who is left.
class DuelFlow : public BattleFlowBase {
 public:
  std::string enemyTemplate;
  std::vector<LevelOutcome> outcomes;
  // These references lapse when a unit goes back to its pool, which is how the test loop notices
  // that one has left.
  UnitRef hero, enemy;

  BattleType Type() const override { return BattleType::Camp; }
  bool IsSpawnEnemyAll() const override { return true; }
  void Enter(int level, int wave) override { Controller()->StartStage(level, wave); }
  void Exit() override {}
  void OnStartBattle(int, int) override {}
  void OnStartFight() override {
    BattleSetup* setup = BattleSetup::Instance();
    auto* player = Korvex::Core::KXPool::Spawn<PlayerCharacter>(
        engine::Templates::Find(scenes::battle::kHero), setup->PlayerHolder.Get());
    auto* foe = Korvex::Core::KXPool::Spawn<EnemyCharacter>(engine::Templates::Find(enemyTemplate),
                                                            setup->EnemyHolder.Get());
    // A failed assertion returns from this method only, before hero and enemy are set; the test
    // then stops at its own check of the two.
    ASSERT_NE(player, nullptr);
    ASSERT_NE(foe, nullptr);
    // The units start 6 apart, more than their range stat of 4.
    player->WarpTo(Vec3(0, -3, 0));
    foe->WarpTo(Vec3(0, 3, 0));
    // At 60 a hit the hero needs 240 / 60 = 4 hits, while the enemy needs 1000 / 40 = 25, so the
    // hero should win by a wide margin.
    player->OnCreate(Stats(1000, 60, 4));
    foe->OnCreate(Stats(240, 40, 4));
    for (BaseCharacter* unit : std::initializer_list<BaseCharacter*>{player, foe}) {
      // The win check reads EnemyUnits, so a foe left out of that list would count as already
      // beaten.
      BattleController::Characters().push_back(unit);
      (unit == player ? BattleController::PlayerUnits() : BattleController::EnemyUnits()).push_back(unit);
    }
    hero = player;
    enemy = foe;
  }
  void OnEndFight(LevelOutcome outcome) override { outcomes.push_back(outcome); }
  void OnCharacterDead(BaseCharacter&) override {
    CheckWinCondition(true, BattleController::EnemyUnits().empty());
    CheckLoseCondition();
  }
};

// The shipped unit templates fight through their own animations: the attack clips' strike and end events
// reach the attack state, melee hits land at arm's length and the ranged enemy's arrows land from afar, and
// the fight ends decided with the loser back in its pool.
class ShippedUnitsFight : public tests::ShippedContentTest {
 protected:
  BattleController* controller = nullptr;
  DuelFlow* flow = nullptr;

  void SetUp() override {
    ShippedContentTest::SetUp();
    scenes::battle::RegisterUnitTemplates();
    Object& setupObject = Object::Create("BattleSetup");
    auto& setup = setupObject.Add<BattleSetup>();
    // Each holder gets its own object, so the child count of ProjectileHolder is not mixed up with
    // units or effects.
    for (auto* holder : {&setup.EnemyHolder, &setup.PlayerHolder, &setup.VfxHolder, &setup.ProjectileHolder})
      *holder = &Object::Create("holder", &setupObject);
    Object& root = Object::Create("BattleController");
    auto& driver = Object::Create("CharacterStateUpdateManager", &root).Add<CharacterStateUpdateManager>();
    driver.SetEnabled(false);
    controller = &root.Add<BattleController>();
    controller->characterStateUpdateManager = &driver;
    Object& mode = Object::Create("DuelFlow", &root);
    flow = &mode.Add<DuelFlow>();
    controller->battleFlows = {&mode};
  }
  // The world goes first, while the content set up by the base fixture is still in place.
  void TearDown() override {
    engine::World::DestroyAll();
    ShippedContentTest::TearDown();
  }
};

TEST_F(ShippedUnitsFight, MeleeAndRangedEnemiesFightThroughTheirAnimationEvents) {
  for (std::string_view enemyTemplate : {scenes::battle::kEnemyMelee, scenes::battle::kEnemyRange}) {
    SCOPED_TRACE(std::string(enemyTemplate));
    flow->enemyTemplate = std::string(enemyTemplate);
    // Both duels share one flow, and an outcome left from the first would end the second loop
    // before its first tick.
    flow->outcomes.clear();
    controller->StartFlow(BattleType::Camp, 0, 0);
    // Plain pointers are kept beside the references because the enemy's object is still inspected
    // after its reference has lapsed.
    BaseCharacter* hero = flow->hero.Get();
    BaseCharacter* enemy = flow->enemy.Get();
    ASSERT_TRUE(hero && enemy);
    EXPECT_EQ(enemy->AttackType(),
              enemyTemplate == scenes::battle::kEnemyRange ? UnitAttackType::Range : UnitAttackType::Melee);

    float heroHp = 1000;
    // With no hit recorded, these starting values fail the distance checks below instead of
    // passing them by accident.
    float closestHitDistance = 1e9f, farthestHitDistance = 0;
    bool sawProjectile = false;
    int frame = 0;
    // The cap of 3600 ticks is 60 seconds of game time; a duel that stalls leaves outcomes empty
    // and fails the assertion after the loop.
    for (; frame < 60 * 60 && flow->outcomes.empty(); ++frame) {
      engine::World::Tick(kStep);
      // A unit may have been pooled during this tick, and its health and position no longer belong
      // to the duel.
      if (!flow->hero || !flow->enemy) continue;
      float distance = glm::length(engine::Vec2(hero->Position()) - engine::Vec2(enemy->Position()));
      float hp = hero->Stats().GetStatValue(CharacterStatType::Hp);
      // A drop since the last sample means a hit landed in this tick, so the distance is that at
      // the tick's end. For example, 1000 to 960 records one hit.
      if (hp < heroHp) {
        closestHitDistance = std::min(closestHitDistance, distance);
        farthestHitDistance = std::max(farthestHitDistance, distance);
        heroHp = hp;
      }
      // Only an active first child counts, so an arrow resting inactive in the holder is not taken
      // for one in flight.
      sawProjectile |= BattleSetup::Instance()->ProjectileHolder->ChildCount() > 0 &&
                       BattleSetup::Instance()->ProjectileHolder->Child(0)->ActiveSelf();
    }
    ASSERT_EQ(flow->outcomes, (std::vector<LevelOutcome>{LevelOutcome::Win})) << "the hero wins the duel";
    // Four strikes of 60 on 240 health, one a second at most, after closing in.
    EXPECT_GT(frame, 60 * 3) << "the fight took " << frame << " frames";
    EXPECT_LT(heroHp, 1000) << "the enemy struck back";
    EXPECT_FALSE(enemy->Owner().ActiveSelf()) << "the dead enemy went back to its pool";
    if (enemyTemplate == scenes::battle::kEnemyRange) {
      EXPECT_TRUE(sawProjectile);
      EXPECT_GT(farthestHitDistance, 2.0f) << "arrows land from afar";
    } else {
      EXPECT_LT(closestHitDistance, 1.5f) << "melee hits land at arm's length";
      EXPECT_FALSE(sawProjectile);
    }
    // Ends this battle before the next template starts its own on the same controller.
    controller->SetStateBattle(BattleState::EndBattle);
  }
}

}  // namespace
}  // namespace Games
