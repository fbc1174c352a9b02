/*
 * Checks which unit a TargetingJobSystem picks for a requester, how long that choice stays valid,
 * and how BattleUtils::FindTargets limits a list of units. Run goes through the system's three
 * steps in order: update the character map, execute the search, look up the answer. Since the
 * choice is cached between the last two, several tests change a unit after Run and then repeat
 * only the lookup.
 */
#include <vector>

#include "game/battle/damage/battle_utils.h"
#include "game/battle/targeting/targeting_job_system.h"
#include "tests/game/battle_combat/combat_fixture.h"

namespace Games::tests {
namespace {

using S = CharacterStatType;

class CombatTargetingTest : public CombatTest {
 protected:
  BaseCharacter* Run(BaseCharacter& requester, const std::vector<BaseCharacter*>& candidates,
                     TargetSearchType type = TargetSearchType::Nearest) {
    system.UpdateCharacterMap(candidates);
    system.Execute({&requester}, candidates, type);
    return system.GetTargetFor(&requester);
  }
  TargetingJobSystem system;
};

TEST_F(CombatTargetingTest, EachSearchTypeTakesItsBestAndTiesGoToTheFirstListed) {
  PlayerCharacter& hero = Hero({{S::Hp, 100}});
  EnemyCharacter& far = Enemy({{S::Hp, 900}, {S::Atk, 5}}, {5, 0});
  EnemyCharacter& left = Enemy({{S::Hp, 100}, {S::Atk, 50}}, {-2, 0});
  EnemyCharacter& right = Enemy({{S::Hp, 100}, {S::Atk, 50}}, {2, 0});
  // Left and right are both two units away, so swapping them in the list swaps the answer. The
  // later ties, on attack and on Hp, follow the same rule.
  EXPECT_EQ(Run(hero, {&far, &right, &left}), &right);
  EXPECT_EQ(Run(hero, {&far, &left, &right}), &left);
  EXPECT_EQ(Run(hero, {&left, &far, &right}, TargetSearchType::HighestHP), &far);
  EXPECT_EQ(Run(hero, {&far, &right, &left}, TargetSearchType::HighestAttack), &right);
  EXPECT_EQ(Run(hero, {&left, &right}, TargetSearchType::HighestHP), &left);
}

TEST_F(CombatTargetingTest, NoLivingCandidateOrADeadRequesterAnswersNone) {
  PlayerCharacter& hero = Hero({{S::Hp, 100}});
  EnemyCharacter& enemy = Enemy({{S::Hp, 100}}, {1, 0});
  EXPECT_EQ(Run(hero, {&enemy}), &enemy);
  // A search without candidates also removes the choice cached by the search before it, so no old
  // target is left to be returned.
  system.Execute({&hero}, {}, TargetSearchType::Nearest);
  EXPECT_EQ(system.GetTargetFor(&hero), nullptr);
  EXPECT_EQ(system.CachedCount(), 0u);

  EXPECT_EQ(Run(hero, {&enemy}), &enemy);
  // The requester dies after a valid choice was made, so the lookup itself has to notice it.
  hero.Die();
  EXPECT_EQ(system.GetTargetFor(&hero), nullptr);
}

TEST_F(CombatTargetingTest, ATargetThatDiedIsDroppedAtTheNextLookup) {
  PlayerCharacter& hero = Hero({{S::Hp, 100}});
  EnemyCharacter& enemy = Enemy({{S::Hp, 100}}, {1, 0});
  EXPECT_EQ(Run(hero, {&enemy}), &enemy);
  enemy.Die();
  EXPECT_EQ(system.GetTargetFor(&hero), nullptr);
  // The lookup above removes the entry, so the count is read after it.
  EXPECT_EQ(system.CachedCount(), 0u);
}

// A unit goes back to the pool and comes out again as a new enemy in the same scene object: the choice made
// for its earlier life must not be handed out for the new one.
TEST_F(CombatTargetingTest, AChoiceLapsesWhenItsUnitIsReusedFromThePool) {
  PlayerCharacter& hero = Hero({{S::Hp, 100}});
  EnemyCharacter& enemy = Enemy({{S::Hp, 100}}, {1, 0});
  EXPECT_EQ(Run(hero, {&enemy}), &enemy);
  enemy.OnDisappear();
  enemy.Owner().SetActive(true);
  enemy.InitStat(StatList({{S::Hp, 100}}));
  EXPECT_EQ(system.GetTargetFor(&hero), nullptr);

  // The same object may be chosen again for its new life; only the old choice had lapsed.
  EXPECT_EQ(Run(hero, {&enemy}), &enemy);
  system.ClearCache();
  EXPECT_EQ(system.GetTargetFor(&hero), nullptr);
}

TEST_F(CombatTargetingTest, ArraysGrowInPowersOfTwoFromSixtyFour) {
  system.EnsureCapacity(3, 3);
  EXPECT_EQ(system.RequestCapacity(), 64);
  EXPECT_EQ(system.CandidateCapacity(), 64);
  // The two capacities grow separately: 65 requests double one of them while 3 candidates leave
  // the other at 64. Asking for less afterwards does not shrink anything.
  system.EnsureCapacity(65, 3);
  EXPECT_EQ(system.RequestCapacity(), 128);
  EXPECT_EQ(system.CandidateCapacity(), 64);
  system.EnsureCapacity(64, 64);
  EXPECT_EQ(system.RequestCapacity(), 128);
}

TEST_F(CombatTargetingTest, ManyRequestersEachGetTheirOwnNearest) {
  std::vector<BaseCharacter*> heroes;
  std::vector<BaseCharacter*> enemies;
  // Seventy is more than the starting capacity of 64, so the arrays have to grow during a real
  // search. The enemies are listed in reverse, so the one facing hero 0 is enemies[69], and a
  // mix-up of indices would show.
  for (int i = 0; i < 70; ++i) {
    heroes.push_back(&Hero({{S::Hp, 100}}, {static_cast<float>(i), 0}));
    enemies.push_back(&Enemy({{S::Hp, 100}}, {static_cast<float>(69 - i), 1}));
  }
  system.UpdateCharacterMap(enemies);
  system.Execute(heroes, enemies, TargetSearchType::Nearest);
  for (int i = 0; i < 70; ++i) EXPECT_EQ(system.GetTargetFor(heroes[i]), enemies[69 - i]) << i;
}

TEST_F(CombatTargetingTest, FindTargetsKeepsListOrderUnlessItMustChooseTheNearest) {
  std::vector<BaseCharacter*> enemies;
  for (float x : {4.f, 1.f, 3.f, 2.f, 5.f, 9.f}) enemies.push_back(&Enemy({{S::Hp, 100}}, {x, 0}));
  // Only the units at 1 and 2 are in range, fewer than the limit of 3, so they come back in list
  // order.
  EXPECT_EQ(BattleUtils::FindTargets({0, 0, 0}, enemies, 2.5f, 3),
            (std::vector<BaseCharacter*>{enemies[1], enemies[3]}));
  // More than three are in range now, so the nearest three are kept and come back sorted by
  // distance: 1, 2, 3.
  EXPECT_EQ(BattleUtils::FindTargets({0, 0, 0}, enemies, 5, 3),
            (std::vector<BaseCharacter*>{enemies[1], enemies[3], enemies[2]}));
  EXPECT_TRUE(BattleUtils::FindTargets({0, 0, 0}, enemies, 5, 0).empty());
}

}  // namespace
}  // namespace Games::tests
