// The dungeon tab's cards over the shipped dungeon table, and the popup's per-dungeon decorations.
#include <gtest/gtest.h>

#include "game/data/dungeon/so_dungeon_data.h"
#include "game/data/forge/so_rarity_config_data.h"
#include "game/data/time/time_manager_vell.h"
#include "game/screens/dungeon/dungeon_popup.h"
#include "game/screens/dungeon/dungeon_screen.h"
#include "platform/render/sprites.h"
#include "scenes/dungeon/dungeon_views.h"
#include "tests/game/screens_hud/hud_fixture.h"

namespace Games::tests {
namespace {

class DungeonScreens : public HudTest {
 protected:
  static void LevelUpForge(int times) {
    for (int i = 0; i < times; ++i) SORarityConfigData::Instance()->ExperienceLevelRarityDataSave().LevelUp();
  }
  static bool Shown(const engine::Object* o) { return o && o->ActiveInHierarchy(); }
};

// At forge level 3 the Dragon opens and the Zombie waits for level 4: the locked card is darkened, keeps
// its red dot hidden and answers a tap with the 0-based threshold; the next second of the clock shows the
// unlock and the keys as they are then.
TEST_F(DungeonScreens, CardsFollowKeysAndUnlocksEverySecond) {
  LevelUpForge(3);
  engine::Object& view = engine::Object::CreateUI("DungeonScreenView", screen);
  view.Rect()->Stretch();
  DungeonScreen& tab = scenes::dungeon::BuildDungeonScreen(view);
  Overlays();
  tab.ShowView();
  view.SetActive(true);
  Frame();

  DungeonElementUI& dragon = *tab.dragonBossUI;
  DungeonElementUI& zombie = *tab.zombieHordeUI;
  EXPECT_EQ(dragon.titleText->Value(), "Dragon's Hoard");
  EXPECT_EQ(zombie.titleText->Value(), "Zombie Outbreak");
  EXPECT_EQ(dragon.keyCountText->Value(), "<sprite index=0>2/2");
  EXPECT_FALSE(Shown(dragon.Owner().Find("lockView")));
  EXPECT_TRUE(Shown(dragon.Owner().Find("redDotMark/redDot")));
  EXPECT_TRUE(Shown(zombie.Owner().Find("lockView")));
  EXPECT_FALSE(Shown(zombie.Owner().Find("redDotMark/redDot")));
  EXPECT_EQ(tab.refreshTimeText->Value(), "Replenishing in: 20h:00m");

  Tap(zombie.Owner());
  EXPECT_EQ(ToastText(), "Unlock level 4");

  LevelUpForge(1);
  SODungeonData::Instance()->UseKey(BattleType::DungeonZombie, 2);
  EXPECT_TRUE(Shown(zombie.Owner().Find("lockView")));
  TimeCustom::TimeManagerVell::OnSecondTick().Dispatch();
  EXPECT_FALSE(Shown(zombie.Owner().Find("lockView")));
  EXPECT_EQ(zombie.keyCountText->Value(), "<sprite index=0>0/2");
  EXPECT_FALSE(Shown(zombie.Owner().Find("redDotMark/redDot")));
}

// A popup given decorations for the Dragon alone shows them for the Dragon, and for the Zombie shows
// none and keeps the key icon it had.
TEST_F(DungeonScreens, DecorationsBindOnlyTheDungeonsThatHaveThem) {
  engine::Object& root = engine::Object::CreateUI("DungeonPopup", screen);
  root.SetActive(false);
  auto& popup = root.Add<DungeonPopup>();
  popup.keyCountText = &engine::Object::CreateUI("keyCountText", &root).Add<engine::Text>();
  DungeonFlowView dragon;
  dragon.RibbonView = &engine::Object::CreateUI("ribbon", &root);
  dragon.RewardView = &engine::Object::CreateUI("reward", &root);
  dragon.SpriteAsset = "key_dragon";
  popup.dungeonFlowViews = {dragon};
  root.SetActive(true);

  popup.Init(BattleType::DungeonDragon);
  EXPECT_TRUE(dragon.RibbonView->ActiveSelf());
  EXPECT_TRUE(dragon.RewardView->ActiveSelf());
  ASSERT_EQ(popup.keyCountText->Sprites().size(), 1u);
  EXPECT_EQ(popup.keyCountText->Sprites()[0], engine::render::Sprites::Get("key_dragon"));
  EXPECT_EQ(popup.keyCountText->Value(), "<sprite index=0>2/2");

  popup.Init(BattleType::DungeonZombie);
  EXPECT_FALSE(dragon.RibbonView->ActiveSelf());
  EXPECT_FALSE(dragon.RewardView->ActiveSelf());
  EXPECT_EQ(popup.keyCountText->Sprites()[0], engine::render::Sprites::Get("key_dragon"));
  EXPECT_EQ(popup.keyCountText->Value(), "<sprite index=0>2/2");
}

}  // namespace
}  // namespace Games::tests
