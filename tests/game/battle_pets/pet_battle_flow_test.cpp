#include <cmath>
#include <vector>

#include <gmock/gmock.h>

#include "core/kx_pool.h"
#include "game/battle/pets/pet_behaviour.h"
#include "game/data/signals/game_signal.h"
#include "platform/render/line_renderer.h"
#include "tests/game/battle_pets/pet_fight_fixture.h"

namespace Games::tests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

TEST_F(PetFightTest, TheEquippedPetsComeOnceTheUnitsAreSpawnedEachWithItsSkill) {
  Equip(1, 1, 0);
  Equip(8, 1, 2);
  Equip(3, 1, -1);
  StartFight();
  EXPECT_THAT(ActivePetIds(), ElementsAre(1, 8));
  EXPECT_EQ(RegisteredPetSkills(), 2);
  PetCompanion& owl = *Companion(1);
  EXPECT_EQ(owl.OwnerUnit(), hero);
  EXPECT_EQ(owl.EquippedSlot(), 0);
  EXPECT_EQ(Companion(8)->BattleSkill()->SlotIndex(), 2);
  // A fresh pet waits a full cooldown before its first cast, and stands within a unit of the hero.
  EXPECT_FALSE(owl.BattleSkill()->IsReady());
  const engine::Vec3 gap = owl.MyTransform().Position() - hero->Position();
  EXPECT_LE(gap.x * gap.x + gap.y * gap.y, 1.0001f);
  // A second spawn of a pet already fighting does nothing.
  PetBattleFlow::Instance()->SpawnPet(PetController::Instance()->GetPetSave(1));
  EXPECT_THAT(ActivePetIds(), ElementsAre(1, 8));
}

TEST_F(PetFightTest, EquipsInMidFightSwapThePets) {
  Equip(1, 1, 0);
  Equip(8, 1, 1);
  Equip(9, 1, -1);
  StartFight();
  PetController& pets = *PetController::Instance();
  // Into the owl's slot: the owl leaves and the mouse comes.
  ASSERT_TRUE(pets.TryEquip(9, 0));
  EXPECT_THAT(ActivePetIds(), UnorderedElementsAre(8, 9));
  // Moving a fighting pet to another slot leaves one of it, now in the new slot.
  ASSERT_TRUE(pets.TryEquip(8, 2));
  EXPECT_THAT(ActivePetIds(), UnorderedElementsAre(8, 9));
  EXPECT_EQ(Companion(8)->EquippedSlot(), 2);
  ASSERT_TRUE(pets.TryUnequip(9));
  EXPECT_THAT(ActivePetIds(), ElementsAre(8));
  EXPECT_EQ(RegisteredPetSkills(), 1);
}

TEST_F(PetFightTest, OutsideAFightOrWithoutAHeroNoPetComes) {
  Equip(1, 1, 0);
  Equip(8, 1, -1);
  StartFight();
  PetCompanion* owl = Companion(1);
  ASSERT_NE(owl, nullptr);
  BattleController::SetStateBattleStatic(BattleState::EndBattle);
  // Gone with their skills, their objects back in the pool.
  EXPECT_THAT(ActivePetIds(), IsEmpty());
  EXPECT_EQ(RegisteredPetSkills(), 0);
  EXPECT_FALSE(owl->Owner().ActiveSelf());
  // An equip between battles waits for the next fight.
  ASSERT_TRUE(PetController::Instance()->TryEquip(8, 1));
  EXPECT_THAT(ActivePetIds(), IsEmpty());
  BattleController::PlayerUnits().clear();
  PetBattleFlow::Instance()->SpawnEquippedPets();
  EXPECT_THAT(ActivePetIds(), IsEmpty());
}

TEST_F(PetFightTest, PetsFollowTheHeroOnlyWhileTheFightRunsAndTheHeroLives) {
  Equip(1, 1, 0);
  StartFight();
  PetCompanion& owl = *Companion(1);
  const auto distanceToHero = [&] {
    const engine::Vec3 d = owl.MyTransform().Position() - hero->Position();
    return std::sqrt(d.x * d.x + d.y * d.y);
  };
  hero->GetTransform().SetPosition(engine::Vec2{3, -2});
  BattleController::SetStateBattleStatic(BattleState::EndFight);
  Frames(60);
  EXPECT_GT(distanceToHero(), 2);
  BattleController::SetStateBattleStatic(BattleState::CompleteFight);
  Frames(120);
  EXPECT_LT(distanceToHero(), 1.3f);
}

TEST_F(PetFightTest, AnUpgradeShowsAtThePetsNextSpawn) {
  PetInfoDataSave& owl = Equip(1, 1, 0);
  StartFight();
  // The shipped owl: 100 at level 1, 10 more a level.
  EXPECT_FLOAT_EQ(Companion(1)->Behaviour()->ComputedDamage, 100);
  owl.Level = 4;
  EXPECT_FLOAT_EQ(Companion(1)->Behaviour()->ComputedDamage, 100);
  StartFight();
  EXPECT_FLOAT_EQ(Companion(1)->Behaviour()->ComputedDamage, 130);
}

// The death of the last enemy ends the battle from inside the beam's tick, inside the skill's cast: the pets
// leave, and neither the skill on the stack nor the beam is touched once released.
TEST_F(PetFightTest, ADeathThatEndsTheBattleInsideABeamTickReleasesNothingInUse) {
  Equip(9, 1, 0);
  Equip(11, 1, 1);
  StartFight();
  for (BaseCharacter* enemy : enemies) enemy->TakenDamage(kEnemyHp - 100, nullptr);
  BattleController::EnemyUnits() = {enemies[0]};
  int ends = 0;
  GameSignal::Mode::OnCharacterDead.Add([&ends](BaseCharacter&) {
    ++ends;
    BattleController::SetStateBattleStatic(BattleState::EndBattle);
  });
  PetCompanion& mouse = *Companion(9);
  IBattleSkill* skill = mouse.BattleSkill();
  ASSERT_TRUE(Cast(mouse));
  EXPECT_EQ(ends, 1);
  EXPECT_THAT(ActivePetIds(), IsEmpty());
  EXPECT_EQ(RegisteredPetSkills(), 0);
  // The skill lives on until the frame is over and cannot cast any more.
  EXPECT_FALSE(skill->CanCast());
  Frames(60);
  for (engine::Object* child : BattleSetup::Instance()->VfxHolder->Children())
    EXPECT_FALSE(child->ActiveSelf() && child->GetInChildren<engine::LineRenderer>()) << child->Name();
}

// The flame bomb's blast kills an enemy whose death ends the battle and sends every unit back to the pool:
// the blast hurts none of them after that, the one it was aimed at either.
TEST_F(PetFightTest, ABlastWhoseKillEndsTheBattleHurtsNoUnitSentBack) {
  Equip(8, 1, 0);
  StartFight();
  enemies[1]->TakenDamage(kEnemyHp - 100, nullptr);
  GameSignal::Mode::OnCharacterDead.Add([this](BaseCharacter&) {
    BattleController::SetStateBattleStatic(BattleState::EndBattle);
    for (BaseCharacter* enemy : enemies) enemy->OnDisappear();
  });
  ASSERT_TRUE(Cast(*Companion(8)));
  Frames(3 * 60);
  EXPECT_TRUE(enemies[1]->IsDie());
  EXPECT_FLOAT_EQ(Hp(*enemies[0]), kEnemyHp);
}

// Emptying the holders between stages hands the pets back to the pool without the flow asking: they leave
// the fight all the same, and their reused objects are not mistaken for them.
TEST_F(PetFightTest, APetHandedBackByAHolderClearingLeavesTheFight) {
  Equip(9, 1, 0);
  StartFight();
  ASSERT_TRUE(Cast(*Companion(9)));
  BattleSetup::Instance()->CleanAllUnitHolder();
  EXPECT_THAT(ActivePetIds(), IsEmpty());
  EXPECT_EQ(RegisteredPetSkills(), 0);
  StartFight();
  EXPECT_THAT(ActivePetIds(), ElementsAre(9));
  PetBattleFlow::Instance()->CleanupPets();
  EXPECT_THAT(ActivePetIds(), IsEmpty());
  Frames(10);
}

// Opening the mine stops the fight with no state change or signal; the pets and their skills leave with it,
// so a healing pet does not go on casting from pooled objects.
TEST_F(PetFightTest, OpeningTheMineTakesThePetsOutOfTheFight) {
  Equip(9, 1, 0);
  Equip(1, 1, 1);
  StartFight();
  ASSERT_THAT(ActivePetIds(), ElementsAre(9, 1));
  GameSignal::Game::Mining::OnSessionOpened.Dispatch();
  EXPECT_THAT(ActivePetIds(), IsEmpty());
  EXPECT_EQ(RegisteredPetSkills(), 0);
  EXPECT_TRUE(BattleSkillController::Instance()->RegisteredSkills().empty());
  Frames(120);
  EXPECT_THAT(ActivePetIds(), IsEmpty());
}

}  // namespace
}  // namespace Games::tests
