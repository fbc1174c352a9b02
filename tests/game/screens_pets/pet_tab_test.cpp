/*
 * Follows the pet tab's button from locked to visited: the lock, the tutorial hint and the red dot
 * that stands for an affordable summon. Dungeon signals and bone gains drive it, and the dot has
 * to wait until the lock is gone and the hint is done.
 */
#include <gtest/gtest.h>

#include "game/battle/battle_type.h"
#include "game/data/dungeon/so_dungeon_data.h"
#include "game/data/tutorial/tutorial_data.h"
#include "platform/scene/template.h"
#include "scenes/kit/kit.h"
#include "tests/game/screens_pets/pet_screen_fixture.h"

namespace Games::tests {
namespace {

using Scripts::Tutorial::TutorialData;
using Scripts::Tutorial::TutorialType;

class PetTabTest : public PetScreenTest {
 protected:
  // The button is added under the safe area once the pet screen exists. It is built inside a
  // template, like the screen, so that its parts are wired before they are set up.
  void SetUp() override {
    PetScreenTest::SetUp();
    const engine::Template& tab = engine::Templates::RegisterUI("TestPetTab", [](engine::Object& root) {
      root.Rect()->Stretch();
      scenes::kit::KitButton& button =
          scenes::kit::NeutralButton(root, "CompanionScreen", "Pets", scenes::kit::Bottom(300));
      scenes::pets::MarkPetTab(button.Owner());
    });
    engine::Instantiate(tab, scenes::kit::testing::FindByPath("Canvas/SafeArea"));
    Frames(2);
  }
};

TEST_F(PetTabTest, TheHintWaitsForTheZombieWinAndGoesAtTheFirstVisit) {
  // Bones enough for a summon, but the tab is shut: neither hint nor dot.
  ResourcesCtrl::AddResources(PlayerResourcesType::Bone, 200, "");
  EXPECT_FALSE(IsShown("CompanionScreen/opened/tutorialMark"));
  EXPECT_FALSE(IsShown("CompanionScreen/opened/redDot"));
  EXPECT_TRUE(IsShown("CompanionScreen/lock"));
  // The Dragon dungeon opens nothing.
  GameSignal::Game::Dungeon::OnWaveComplete.Dispatch(BattleType::DungeonDragon);
  Frames(1);
  EXPECT_TRUE(IsShown("CompanionScreen/lock"));

  // The win is recorded before the signal goes out, because the signal names just the dungeon and
  // carries no wave.
  SODungeonData::Instance()->DungeonDataSave().CompleteWave(BattleType::DungeonZombie, 10);
  GameSignal::Game::Dungeon::OnWaveComplete.Dispatch(BattleType::DungeonZombie);
  Frames(2);
  EXPECT_FALSE(IsShown("CompanionScreen/lock"));
  EXPECT_TRUE(IsShown("CompanionScreen/opened/tutorialMark"));
  // The dot waits while the hint is pending.
  EXPECT_FALSE(IsShown("CompanionScreen/opened/redDot"));

  // The first visit completes the tutorial step for good and takes the mark away at once.
  Tap("CompanionScreen");
  EXPECT_TRUE(TutorialData::Of(TutorialType::NavPetButton).IsComplete());
  EXPECT_FALSE(IsShown("CompanionScreen/opened/tutorialMark"));
  // A further bone gives the button a change of balance to react to, now that no hint holds the
  // dot back.
  ResourcesCtrl::AddResources(PlayerResourcesType::Bone, 1, "");
  EXPECT_TRUE(IsShown("CompanionScreen/opened/redDot"));
}

}  // namespace
}  // namespace Games::tests
