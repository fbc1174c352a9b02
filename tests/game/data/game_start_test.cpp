/*
 * Tests what a start of the game does and what is stored when the player leaves: the bricks of the
 * first start, the time away and what it earns, the weapon pack offer and the start signal. Time
 * is set by hand, StartMain stands for a launch, and most results are read back from storage.
 * LastOfflineTime ties the steps together, since a start measures the absence from the value that
 * an earlier start, beat or leaving event stored.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/local_storage_utils.h"
#include "game/data/forge/so_rarity_config_data.h"
#include "game/data/game/game_manager.h"
#include "game/data/game/so_offline_earning_game_data.h"
#include "game/data/game/user.h"
#include "game/data/player/player_model.h"
#include "game/data/signals/game_signal.h"
#include "game/data/time/game_time.h"
#include "game/data/time/time_manager_vell.h"
#include "game/screens/offer/offer_pack_data.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/storage/preference_store.h"
#include "tests/game/data/table_fixture.h"

namespace Games {
namespace {

using Korvex::Core::LocalStorageUtils;
using Scripts::Model::PlayerModel;
using TimeCustom::GameTime;

constexpr int64_t kNow = 1'800'000'000;

class GameStartTest : public tests::ShippedContentTest {
 protected:
  void SetUp() override {
    ShippedContentTest::SetUp();
    GameTime::SetNow(kNow);
  }
  static void SetForgeLevel(int level) {
    SORarityConfigData::Instance()->ExperienceLevelRarityDataSave().LevelRarity = level;
  }
  // A start of "Main": the user object is created and runs its start check.
  User& StartMain() {
    // The user of the previous start goes first, so that two of them never answer the same pause,
    // quit or second tick. A reference from an earlier StartMain is invalid after this call.
    if (user_) engine::World::DestroyImmediate(*user_);
    engine::Object& object = engine::Object::Create("GameManager");
    user_ = &object;
    return object.Add<User>();
  }
  static UserDateSave StoredRecord() { return UserDateSave::Create(); }
  // The brick balance as stored, not as the balance variable holds it.
  static std::string StoredBricks() {
    // The fallback text tells a key that was never written from a stored balance of 0.
    return LocalStorageUtils::GetString("resources_key_Brick", "<absent>");
  }

  engine::Object* user_ = nullptr;
};

TEST_F(GameStartTest, OfflineEarningsFollowTheForgeLevelAndTheCap) {
  struct Case {
    int level;
    int64_t seconds;
    int bricks;
    int64_t exp;
  };
  // Level 0 earns the lower clamp of 10 an hour; halves round to even.
  const Case cases[] = {{0, 900, 2, 2},       {0, 1800, 5, 5},         {0, 2700, 8, 8},
                        {0, 20000, 40, 40},   {1, 14400, 4000, 40000}, {1, 90000, 4000, 40000},
                        {1, 1800, 500, 5000}, {6, 3600, 1000, 10000}};
  const SOOfflineEarningGameData& table = *SOOfflineEarningGameData::Instance();
  // At 10 an hour, 900 s earn 2.5, which rounds to 2, and 2700 s earn 7.5, which rounds to 8. The
  // cap is 14400 s, so 20000 s earn 40 at level 0, and 90000 s earn no more than 14400 s at level
  // 1.
  for (const Case& c : cases) {
    SetForgeLevel(c.level);
    EXPECT_EQ(table.GetBrick(c.seconds), c.bricks) << c.level << " " << c.seconds;
    EXPECT_EQ(table.GetExpLoot(c.seconds), c.exp) << c.level << " " << c.seconds;
  }
  // A claim needs 60 s or more. A negative absence, as after a clock set back, fails the same
  // check.
  EXPECT_FALSE(table.CanClaimOfflineReward(59));
  EXPECT_TRUE(table.CanClaimOfflineReward(60));
  EXPECT_FALSE(table.CanClaimOfflineReward(-3600));
}

TEST_F(GameStartTest, TheFirstStartGivesBricksOnceAndALaterStartKeepsThem) {
  SetForgeLevel(5);
  User& first = StartMain();
  EXPECT_EQ(StoredBricks(), "150");
  EXPECT_FALSE(StoredRecord().IsFirstLogin);
  // With no earlier time of leaving there is no absence at all, which is kept apart from an
  // absence of 0 s.
  EXPECT_EQ(first.OfflineSeconds(), std::nullopt);

  // 42 differs from the 150 given at first, so a second gift would show in the balance.
  PlayerModel::PlayerBrick().SetValue(42);
  engine::PreferenceStore::Main().Commit();
  StartMain();
  EXPECT_EQ(StoredBricks(), "42");
  EXPECT_EQ(PlayerModel::PlayerBrick().Value(), 42);
  EXPECT_FALSE(StoredRecord().IsFirstLogin);
}

TEST_F(GameStartTest, EachStartCountsTheAbsenceOnceAndStoresNowAtOnce) {
  StartMain();
  GameTime::SetNow(kNow + 59);
  User& second = StartMain();
  // The absence is reported even when it is too short to be claimed.
  EXPECT_EQ(second.OfflineSeconds(), 59);
  EXPECT_EQ(StoredRecord().LastOfflineTime, kNow + 59);
  EXPECT_FALSE(second.ShowOfflineEarning());  // the same moment again: nothing more is owed

  GameTime::SetNow(kNow + 59 + 60);
  User& third = StartMain();
  // Counted from the second start at kNow + 59, not from the first, which would give 119.
  EXPECT_EQ(third.OfflineSeconds(), 60);
  EXPECT_EQ(StoredRecord().LastOfflineTime, kNow + 119);
  GameTime::SetNow(kNow + 119 + 90000);
  EXPECT_TRUE(third.ShowOfflineEarning());
  EXPECT_EQ(third.OfflineSeconds(), 90000);  // uncapped; the earnings cap it
}

TEST_F(GameStartTest, TheWeaponPackIsOfferedAboveLevelTwoUntilItIsGranted) {
  StartMain();
  SetForgeLevel(2);
  EXPECT_FALSE(StartMain().TriggerPack());
  SetForgeLevel(3);
  EXPECT_TRUE(StartMain().TriggerPack());
  // Being offered does not use the pack up; the offer ends when the pack is marked as bought.
  EXPECT_TRUE(StartMain().TriggerPack());
  OfferPackData::Instance()->OfferPackDataSave().SetBoughtWeaponPack(true);
  EXPECT_FALSE(StartMain().TriggerPack());
}

TEST_F(GameStartTest, LeavingIsStoredOnPauseFocusAndQuitButNotOnResume) {
  StartMain();
  GameTime::SetNow(kNow + 10);
  engine::World::NotifyPause(false);
  EXPECT_EQ(StoredRecord().LastOfflineTime, kNow);
  engine::World::NotifyPause(true);
  EXPECT_EQ(StoredRecord().LastOfflineTime, kNow + 10);
  GameTime::SetNow(kNow + 20);
  // Gaining focus stores the time just as losing it does, whereas of the two pause notices only
  // the pause itself stores.
  engine::World::NotifyFocus(true);
  EXPECT_EQ(StoredRecord().LastOfflineTime, kNow + 20);
  GameTime::SetNow(kNow + 30);
  engine::World::NotifyFocus(false);
  EXPECT_EQ(StoredRecord().LastOfflineTime, kNow + 30);
  GameTime::SetNow(kNow + 40);
  engine::World::NotifyQuit();
  EXPECT_EQ(StoredRecord().LastOfflineTime, kNow + 40);
}

// A run that ends without quitting has stored its time of leaving at most 30 s before; the start check
// reads the last run's time before the beat stores the new one.
TEST_F(GameStartTest, PlayStoresTheOfflineTimeEveryThirtySeconds) {
  StartMain();
  // The second tick is dispatched directly, without running frames, so that each beat falls on a
  // chosen time.
  auto tick = [](int64_t now) {
    GameTime::SetNow(now);
    TimeCustom::TimeManagerVell::OnSecondTick().Dispatch();
    return StoredRecord().LastOfflineTime;
  };
  EXPECT_EQ(tick(kNow + 29), kNow);
  EXPECT_EQ(tick(kNow + 30), kNow + 30);
  // The 30 s run from the last stored time: kNow + 59 is 29 s after it and stores nothing, while
  // kNow + 75 is 45 s after it and does.
  EXPECT_EQ(tick(kNow + 59), kNow + 30);
  EXPECT_EQ(tick(kNow + 75), kNow + 75);
  EXPECT_EQ(tick(kNow + 10), kNow + 10);  // the clock set back

  GameTime::SetNow(kNow + 3600);
  User& next = StartMain();
  // The last beat stored kNow + 10, so 3600 - 10 = 3590 s were missed. The start then stores kNow
  // + 3600, which puts the next beat at kNow + 3630.
  EXPECT_EQ(next.OfflineSeconds(), 3590);
  EXPECT_EQ(tick(kNow + 3629), kNow + 3600);
  EXPECT_EQ(tick(kNow + 3630), kNow + 3630);
}

TEST_F(GameStartTest, TheGameManagerAnnouncesTheStartOnceASecondAfterItsFirstFrame) {
  int started = 0;
  GameSignal::Game::System::OnGameInitializeStarted.Add([&started] { ++started; });
  engine::Object::Create("GameManager").Add<GameManager>();
  // 54 frames are 0.9 s and 12 more make 1.1 s. Staying clear of exactly 1 s keeps float rounding
  // from deciding the result.
  for (int frame = 0; frame < 54; ++frame) engine::World::Tick(1 / 60.f);
  EXPECT_EQ(started, 0);
  for (int frame = 0; frame < 12; ++frame) engine::World::Tick(1 / 60.f);
  EXPECT_EQ(started, 1);
  for (int frame = 0; frame < 120; ++frame) engine::World::Tick(1 / 60.f);
  EXPECT_EQ(started, 1);
}

}  // namespace
}  // namespace Games
