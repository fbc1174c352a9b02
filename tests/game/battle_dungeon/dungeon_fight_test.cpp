// Dungeon runs fought by the game's own units, arena and dungeon modes. When a device can be opened on the
// offscreen driver the fight is drawn, and with BB_COMBAT_SHOTS naming a folder the frames are saved there.
#include <string>

#include <gtest/gtest.h>

#include "game/battle/controller/battle_controller.h"
#include "game/battle/pets/pet_battle_flow.h"
#include "game/battle/pets/pet_companion.h"
#include "game/battle/scene/battle_setup.h"
#include "game/battle/skills/battle_skill_controller.h"
#include "game/battle/units/base_character.h"
#include "game/data/pets/pet_controller.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/world.h"
#include "scenes/battle/arena/battle_scene.h"
#include "scenes/battle/dungeon/dungeon_modes.h"
#include "tests/game/battle_combat/drawn_fight_fixture.h"

namespace Games::tests {
namespace {

class DungeonFightTest : public DrawnFightTest {
 protected:
  void SetUp() override {
    OpenWorld(5);
    scenes::battle::RegisterDungeonTemplates();
    controller = &scenes::battle::BuildCampaignBattle();
    Frames(0.1f);
  }

  // Runs until the fight has an outcome: held in EndFight by a win, ended at once by a loss.
  static void FightOut(float seconds) {
    for (float t = 0; t < seconds && BattleController::StateBattle() == BattleState::StartFight;
         t += 1 / 60.f)
      engine::World::Tick(1 / 60.f);
    Frames(0.1f);
  }

  // Equipped pets with auto-cast on, as equipping one turns it on.
  static void EquipPets(std::initializer_list<int> petIds) {
    int slot = 0;
    for (int petId : petIds) {
      PetInfoDataSave& save = PetController::Instance()->GetOrCreatePetSave(petId);
      save.IsUnlocked = true;
      save.EquippedSlot = slot++;
    }
    BattleSkillController::Instance()->SetAutoSkill(true);
  }
  static int FightingPets() { return static_cast<int>(PetBattleFlow::Instance()->ActivePets().size()); }
  static bool BeamShown() {
    for (engine::Object* child : BattleSetup::Instance()->VfxHolder->Children())
      if (child->ActiveSelf() && child->GetInChildren<engine::LineRenderer>()) return true;
    return false;
  }

  BattleController* controller = nullptr;
};

// The hero before gear clears the first Dragon run: the run is won and held for the end popup.
TEST_F(DungeonFightTest, TheHeroClearsTheFirstDragonRun) {
  controller->StartFlow(BattleType::DungeonDragon, 0, 0);
  Frames(2.5f);
  EXPECT_FALSE(BattleController::EnemyUnits().empty());
  Shot("dungeon_dragon.png");
  FightOut(60);
  EXPECT_EQ(BattleController::StateBattle(), BattleState::EndFight);
  EXPECT_TRUE(BattleController::EnemyUnits().empty());
  ASSERT_EQ(BattleController::PlayerUnits().size(), 1u);
}

// A hero of 1 health falls to the zombies' real hits; the battle ends after that frame, every unit and
// projectile is pooled, and nothing of the run keeps acting.
TEST_F(DungeonFightTest, AHeroKilledByZombiesEndsTheRun) {
  BattleSetup::Instance()->BaseStatPlayerInfo[CharacterStatType::Hp].currentValue = 1;
  BattleSetup::Instance()->BaseStatPlayerInfo.SyncStatsListFromCache();
  controller->StartFlow(BattleType::DungeonZombie, 0, 0);
  Frames(2.5f);
  Shot("dungeon_zombie.png");
  FightOut(30);
  EXPECT_EQ(BattleController::StateBattle(), BattleState::EndBattle);
  EXPECT_EQ(controller->ActiveFlow(), nullptr);
  EXPECT_TRUE(BattleController::Characters().empty());
  Frames(1);
  EXPECT_TRUE(BattleController::Characters().empty());
}

// The equipped pets come into a dungeon run beside its hero and stay while the win waits for the end popup;
// collecting ends the battle and takes them out with their skills.
TEST_F(DungeonFightTest, PetsFightADragonRunUntilItIsCollected) {
  EquipPets({9, 8});
  controller->StartFlow(BattleType::DungeonDragon, 0, 0);
  Frames(2.5f);
  ASSERT_EQ(FightingPets(), 2);
  EXPECT_EQ(PetBattleFlow::Instance()->ActivePets().front()->OwnerUnit(),
            BattleController::PlayerUnits().front());
  Shot("dungeon_pets.png");
  FightOut(60);
  ASSERT_EQ(BattleController::StateBattle(), BattleState::EndFight);
  EXPECT_EQ(FightingPets(), 2);
  controller->SetStateBattle(BattleState::EndBattle);
  EXPECT_EQ(FightingPets(), 0);
  EXPECT_TRUE(BattleSkillController::Instance()->RegisteredSkills().empty());
  Frames(1);
}

// The hero dies while the spark mouse's beam runs; the run ends after that frame and no pet keeps acting.
TEST_F(DungeonFightTest, AHeroDyingInTheMiddleOfABeamEndsTheRunWithoutThePets) {
  EquipPets({9, 1});
  controller->StartFlow(BattleType::DungeonZombie, 0, 0);
  for (int frame = 0; frame < 20 * 60 && !BeamShown(); ++frame) Frames(1 / 60.f);
  ASSERT_TRUE(BeamShown());
  ASSERT_EQ(FightingPets(), 2);
  BattleController::PlayerUnits().front()->TakenDamage(1e9f, nullptr);
  Frames(0.1f);
  EXPECT_EQ(BattleController::StateBattle(), BattleState::EndBattle);
  EXPECT_EQ(FightingPets(), 0);
  EXPECT_FALSE(BeamShown());
  Frames(1);
}

// Quitting while a pet's beam runs in a dungeon tears everything down in the host's order.
TEST_F(DungeonFightTest, QuittingInADungeonWhileABeamRuns) {
  EquipPets({9, 11});
  controller->StartFlow(BattleType::DungeonDragon, 0, 0);
  for (int frame = 0; frame < 20 * 60 && !BeamShown(); ++frame) Frames(1 / 60.f);
  ASSERT_TRUE(BeamShown());
  engine::World::NotifyQuit();
  engine::World::DestroyAll();
  EXPECT_FALSE(PetBattleFlow::IsInitialized());
}

}  // namespace
}  // namespace Games::tests
