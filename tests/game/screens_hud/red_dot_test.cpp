/*
 * Tests when red dots show and when feature locks open on the main screen's buttons. A dot
 * evaluates its list of checks again when a signal such as Notify or OnLevelChange arrives, and a
 * lock compares the forge level or the dungeon progress with its condition. The two meet where a
 * dot sits under a tab's lock. Forge level, resources, dungeon keys and tutorials live in shared
 * singletons, which the tests change directly to reach each side of a condition.
 */
#include <gtest/gtest.h>

#include "game/data/dungeon/so_dungeon_data.h"
#include "game/data/forge/so_rarity_config_data.h"
#include "game/data/signals/game_signal.h"
#include "game/data/time/game_time.h"
#include "game/data/tutorial/tutorial_data.h"
#include "game/data/tutorial/tutorial_handle.h"
#include "game/data/wallet/resources_ctrl.h"
#include "game/data/wings/so_wing_game_data.h"
#include "game/mining/mining_controller.h"
#include "scenes/hud/red_dot_marks.h"
#include "scenes/hud/tutorial_marks.h"
#include "tests/game/screens_hud/hud_fixture.h"

namespace Games::tests {
namespace {

class HudRedDot : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    Overlays();
  }
  engine::Object& Button(std::string name) {
    return scenes::kit::IconButton(*screen, std::move(name), "tab_pets", scenes::kit::Center()).Owner();
  }
  // The forge level is what chapter locks compare with, so one call here passes a chapter lock of
  // amount 1.
  static void LevelUpForge() { SORarityConfigData::Instance()->ExperienceLevelRarityDataSave().LevelUp(); }
};

TEST_F(HudRedDot, ShowsWhileACheckHoldsAndFollowsEveryNotify) {
  // With an empty list there is no check that could hold, so this dot must stay hidden through the
  // notifies that switch the other one.
  NotifyUIHandler& empty = scenes::hud::AddRedDot(Button("empty"), {});
  NotifyUIHandler& summon = scenes::hud::AddRedDot(Button("summon"), {HandleNotifyType::CanSummonPet});
  Frame();
  EXPECT_FALSE(empty.notifyGo->ActiveSelf());
  EXPECT_FALSE(summon.notifyGo->ActiveSelf());

  // The pet summon check needs 100 bones: 99 leaves the dot off, one more turns it on, and
  // spending one turns it off again. The changes show without a frame in between.
  ResourcesCtrl::AddResources(PlayerResourcesType::Bone, 99);
  EXPECT_FALSE(summon.notifyGo->ActiveSelf());
  ResourcesCtrl::AddResources(PlayerResourcesType::Bone, 1);
  EXPECT_TRUE(summon.notifyGo->ActiveSelf());
  EXPECT_FALSE(empty.notifyGo->ActiveSelf());
  ResourcesCtrl::SubtractResources(PlayerResourcesType::Bone, 1);
  EXPECT_FALSE(summon.notifyGo->ActiveSelf());

  // A disabled dot keeps its look and catches up when enabled again.
  summon.Owner().SetActive(false);
  // The balance goes from 99 to 104 and the check now holds, but the dot is disabled and does not
  // follow.
  ResourcesCtrl::AddResources(PlayerResourcesType::Bone, 5);
  EXPECT_FALSE(summon.notifyGo->ActiveSelf());
  summon.Owner().SetActive(true);
  EXPECT_TRUE(summon.notifyGo->ActiveSelf());
}

TEST_F(HudRedDot, APendingTutorialHidesTheDotUntilItCompletes) {
  // With 100 bones the summon check already passes, so it is the tutorial alone that keeps the dot
  // hidden.
  ResourcesCtrl::AddResources(PlayerResourcesType::Bone, 100);
  engine::Object& button = Button("loot");
  auto& tutorial = button.Add<Scripts::Tutorial::TutorialHandle>();
  auto& data = Scripts::Tutorial::TutorialData::Of(Scripts::Tutorial::TutorialType::LootButton);
  tutorial.tutorialData = &data;
  NotifyUIHandler& dot = scenes::hud::AddRedDot(button, {HandleNotifyType::CanSummonPet});
  dot.tutorialHandle = &tutorial;
  // The handle is assigned after AddRedDot has returned, so the dot is evaluated by hand to take
  // it into account.
  dot.CheckAndShow();
  EXPECT_FALSE(dot.notifyGo->ActiveSelf());
  // Completing the tutorial does not redraw the dot. It changes on the next signal it listens to,
  // here OnLevelChange.
  data.SetComplete();
  EXPECT_FALSE(dot.notifyGo->ActiveSelf());
  GameSignal::Data::OnLevelChange.Dispatch();
  EXPECT_TRUE(dot.notifyGo->ActiveSelf());
}

// Reading a key count applies a due refill, which dispatches Notify from inside the evaluation: the dot
// being evaluated ignores the nested call and still ends shown.
TEST_F(HudRedDot, AKeyRefillDuringTheEvaluationShowsTheFreeDungeonDot) {
  SODungeonData* dungeon = SODungeonData::Instance();
  // All current keys are spent, so the free dungeon check fails until the clock is moved on.
  dungeon->UseKey(BattleType::DungeonDragon, dungeon->GetCurrentKeyCount(BattleType::DungeonDragon));
  NotifyUIHandler& dot =
      scenes::hud::AddRedDot(Button("dungeon"), {HandleNotifyType::CanPlayFreeDungeonDragon});
  dot.CheckAndShow();
  EXPECT_FALSE(dot.notifyGo->ActiveSelf());

  int notifies = 0;
  NotifyUIHandler::Notify.Add([&] { ++notifies; });
  TimeCustom::GameTime::SetNow(TimeCustom::GameTime::Now() + 72'001);
  dot.CheckAndShow();
  EXPECT_TRUE(dot.notifyGo->ActiveSelf());
  // At least one notify proves that the refill ran inside the evaluation; the exact number of
  // dispatches is left open.
  EXPECT_GE(notifies, 1);
}

TEST_F(HudRedDot, ChecksWithoutTheirControllerOrOutsideTheListAreFalse) {
  // The cast value 42 stands for a type that no check handles; it must give false, as the checks
  // without a controller do.
  for (HandleNotifyType type : {HandleNotifyType::CanUpgradeAllPet, HandleNotifyType::CanQuickEquipPet,
                                HandleNotifyType::CanMining, static_cast<HandleNotifyType>(42)})
    EXPECT_FALSE(NotifyUIHandler::IsShowNotification(type));
}

// The mine's dot waits for the wing slot's forge level, then shows while any tool is left.
TEST_F(HudRedDot, TheMiningDotNeedsTheWingLevelAndAToolLeft) {
  MiningController* mine = MiningController::Instance();
  mine->AddToolUses(MiningToolType::Drill, 1);  // the day's tools
  // The level comes from the shipped wing data, with 5 as the fallback when that data is not
  // loaded.
  const int unlock = SOWingGameData::Instance() ? SOWingGameData::Instance()->LevelUnlock : 5;
  // This is a reference into the save, so assigning to it changes the forge level that the check
  // reads. The level one below the unlock must fail and the unlock level itself must pass.
  int& level = SORarityConfigData::Instance()->ExperienceLevelRarityDataSave().LevelRarity;
  level = unlock - 1;
  EXPECT_FALSE(NotifyUIHandler::IsShowNotification(HandleNotifyType::CanMining));
  level = unlock;
  EXPECT_TRUE(NotifyUIHandler::IsShowNotification(HandleNotifyType::CanMining));
  MiningDataSave& save = mine->MiningDataSave();
  // Three separate stores feed the check, the pickaxe charges and the daily uses of drill and gold
  // pickaxe, and all must be empty for the dot to go.
  save.PickaxeCurrentCharges = 0;
  save.DrillDaily.CurrentUses = 0;
  save.GoldPickaxeDaily.CurrentUses = 0;
  EXPECT_FALSE(NotifyUIHandler::IsShowNotification(HandleNotifyType::CanMining));
}

// One row of the lock table: the condition, the forge level it meets, and the expected result. The
// toast is compared only for rows that stay locked, so the open row leaves it empty.
struct LockCase {
  FeatureUnlockByType by;
  int amount;
  int forgeLevel;
  bool unlocked;
  const char* toast;
};

TEST_F(HudRedDot, FeatureLocksOpenOnlyByChapterAndSayWhatOpensThem) {
  // The first two rows show that the limit is inclusive: amount 3 is locked at forge level 2 and
  // open at 3. The last two stay shut at level 9, because the base item opens for chapters alone.
  const LockCase cases[] = {
      {FeatureUnlockByType::ByChapter, 3, 2, false, "Unlock after passing level 3"},
      {FeatureUnlockByType::ByChapter, 3, 3, true, ""},
      {FeatureUnlockByType::ByComingSoon, 0, 9, false, "Coming soon!"},
      {FeatureUnlockByType::ByDungeonZombie, 0, 9, false, "Coming soon!"},
  };
  for (const LockCase& c : cases) {
    FeatureUnlockItem item;
    item.type = {c.by, c.amount};
    SORarityConfigData::Instance()->ExperienceLevelRarityDataSave().LevelRarity = c.forgeLevel;
    EXPECT_EQ(item.IsUnlocked(), c.unlocked) << c.toast;
    if (!c.unlocked) EXPECT_EQ(item.GetLockDescription(), c.toast);
  }
}

TEST_F(HudRedDot, AChapterLockOpensAtItsLevelAndLetsGoOfTheButton) {
  engine::Object& button = Button("dungeonTab");
  engine::Object& feature = scenes::kit::Label(button, "feature", "Dungeon", scenes::kit::Center()).Owner();
  // The label passed as the feature is hidden while the lock holds and comes back when it opens.
  scenes::hud::AddFeatureLock(button, {FeatureUnlockByType::ByChapter, 1}, &feature);
  int opened = 0;
  // The button's own click is counted next to the toast, to show that the lock swallows the tap
  // and does not merely add a message.
  button.Get<engine::Button>()->OnClick().Add([&opened] { ++opened; });
  Frames(0.1f);
  engine::Object* lock = button.Find("lock");
  EXPECT_TRUE(lock->ActiveSelf());
  EXPECT_FALSE(feature.ActiveSelf());
  Tap(button);
  EXPECT_EQ(ToastText(), "Unlock after passing level 1");
  // A locked tab does not open.
  EXPECT_EQ(opened, 0);

  engine::Object* holder = button.Find("featureLock");
  LevelUpForge();
  Frame();
  EXPECT_FALSE(lock->ActiveSelf());
  EXPECT_TRUE(feature.ActiveSelf());
  // On unlocking, the lock component leaves its holder while the holder object stays, and from
  // then on taps reach the button.
  EXPECT_EQ(holder->Get<FeatureUnlockItem>(), nullptr);
  // The toast of the locked tap is closed first, so the empty text below can be put down to the
  // second tap.
  Korvex::Core::UI::Toast::Close();
  Frame();
  Tap(button);
  EXPECT_EQ(ToastText(), "");
  EXPECT_EQ(opened, 1);
}

TEST_F(HudRedDot, ALockOfLevelZeroIsOpenFromTheStart) {
  engine::Object& button = Button("open");
  scenes::hud::AddFeatureLock(button, {FeatureUnlockByType::ByChapter, 0});
  // The icon is already off before the first frame, so an open feature does not flash a lock. The
  // component itself is gone after one frame.
  EXPECT_FALSE(button.Find("lock")->ActiveSelf());
  Frame();
  EXPECT_EQ(button.Find("featureLock")->Get<FeatureUnlockItem>(), nullptr);
}

TEST_F(HudRedDot, ThePetLockOpensWithTheFirstZombieWave) {
  engine::Object& button = Button("petTab");
  // The pet lock is its own item type with its own text. A plain FeatureUnlockItem with the same
  // condition would answer "Coming soon!" and stay locked.
  PetFeatureUnlockItem& item =
      scenes::hud::AddPetFeatureLock(button, {FeatureUnlockByType::ByDungeonZombie, 0});
  Frame();
  EXPECT_EQ(item.GetLockDescription(), "Unlock after completing Zombie Outbreak");
  // A wave in another dungeon must not open it; both the component and the icon are checked before
  // the zombie wave is completed.
  SODungeonData::Instance()->WaveComplete(BattleType::DungeonDragon);
  Frame();
  ASSERT_NE(button.Find("featureLock")->Get<PetFeatureUnlockItem>(), nullptr);
  EXPECT_TRUE(button.Find("lock")->ActiveSelf());
  SODungeonData::Instance()->WaveComplete(BattleType::DungeonZombie);
  Frame();
  EXPECT_FALSE(button.Find("lock")->ActiveSelf());
  EXPECT_EQ(button.Find("featureLock")->Get<PetFeatureUnlockItem>(), nullptr);
}

// A dot kept under a tab's lock stays hidden while the tab is locked, whatever its checks say, and shows
// as the lock opens.
TEST_F(HudRedDot, ADotUnderALockWaitsForTheUnlock) {
  engine::Object& tab = Button("dungeons");
  NotifyUIHandler* dot = nullptr;
  // The returned mark is the object the lock hides, with the dot beneath it. That way the dot can
  // go on evaluating its checks without overruling the lock.
  engine::Object& mark =
      scenes::hud::AddHideableRedDot(tab, {HandleNotifyType::CanPlayFreeDungeonDragon}, &dot);
  scenes::hud::AddFeatureLock(tab, {FeatureUnlockByType::ByChapter, 1}, &mark);
  Frame();
  // A key must be available, so that the check passes and the lock is the one reason the dot is
  // hidden.
  ASSERT_GT(SODungeonData::Instance()->GetCurrentKeyCount(BattleType::DungeonDragon), 0);
  // ActiveInHierarchy is the right test here: the dot may be switched on itself while its parent
  // mark is off.
  EXPECT_FALSE(dot->notifyGo->ActiveInHierarchy());
  NotifyUIHandler::Notify.Dispatch();
  EXPECT_FALSE(dot->notifyGo->ActiveInHierarchy());

  LevelUpForge();
  Frame();
  EXPECT_TRUE(dot->notifyGo->ActiveInHierarchy());
}

// The hints' handles sit beside their buttons; in the tab bar they take no share of its width, so the tabs
// still fill it edge to edge.
TEST_F(HudRedDot, HintsOnTabsLeaveTheTabsFillingTheBar) {
  scenes::kit::Tabs& tabs = scenes::kit::TabBar(*screen);
  engine::Object& first = scenes::kit::TabButton(tabs, "ShopScreen", "tab_shop", "Shop").Owner();
  engine::Object& pets = scenes::kit::TabButton(tabs, "CompanionScreen", "tab_pets", "Pets").Owner();
  engine::Object& last = scenes::kit::TabButton(tabs, "DungeonScreen", "tab_dungeons", "Dungeons").Owner();
  // Hints are put on a middle tab and on the last one, so a handle that took part in the layout
  // would make the widths uneven or shift the tabs to one side.
  scenes::hud::AddTutorial(pets, Scripts::Tutorial::TutorialType::NavPetButton);
  scenes::hud::AddLevelTutorial(last, {{Scripts::Tutorial::TutorialType::NavDungeonDragonButton, 3}});
  // The rects are read after a frame with tabs and handles all in place.
  Frame();
  const engine::Rect bar = tabs.Owner().Rect()->WorldRect();
  const engine::Rect left = first.Rect()->WorldRect();
  const engine::Rect right = last.Rect()->WorldRect();
  EXPECT_NEAR(left.width, right.width, 0.01f);
  EXPECT_NEAR(left.width, pets.Rect()->WorldRect().width, 0.01f);
  // The padding of the bar is all that is left on either side.
  EXPECT_NEAR(left.x - bar.x, bar.x + bar.width - (right.x + right.width), 0.01f);
  // Equal widths alone would also hold for tabs that are all too narrow, so the three together
  // must cover more than nine tenths of the bar.
  EXPECT_GT(3 * left.width, bar.width * 0.9f);
}

}  // namespace
}  // namespace Games::tests
