/*
 * Checks the dungeon table and its saved record: keys and their refill, progress through waves and
 * levels, and the rewards and enemy strength that grow with it. Reading a key count is itself what
 * starts or renews the refill period, so the tests move the clock and then read. Dragon and Zombie
 * have separate counters, while another battle type reads the Dragon values. The last tests create
 * the record directly to see what is kept, what is missing and what happens with unreadable text.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/local_storage_utils.h"
#include "game/data/dungeon/dungeon_data_save.h"
#include "game/data/dungeon/so_dungeon_data.h"
#include "game/data/signals/game_signal.h"
#include "game/data/time/game_time.h"
#include "game/data/wallet/reward_ctrl.h"
#include "game/screens/notify/notify_ui_handler.h"
#include "tests/game/data/table_fixture.h"

namespace Games {
namespace {

using Korvex::Core::LocalStorageUtils;
using TimeCustom::GameTime;

constexpr int64_t kStart = 1'800'000'000;
constexpr BattleType kDragon = BattleType::DungeonDragon;
constexpr BattleType kZombie = BattleType::DungeonZombie;

// The dungeon table at its defaults.
class DungeonTest : public tests::TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    GameTime::SetNow(kStart);
    // An empty object leaves the fields at the defaults of the class, and the numbers expected
    // below come from those.
    LoadTables({{"SODungeonData", "{}"}});
    dungeon_ = SODungeonData::Instance();
    ASSERT_NE(dungeon_, nullptr);
    NotifyUIHandler::Notify.Add([this] { ++notifies_; });
  }

  SODungeonData* dungeon_ = nullptr;
  int notifies_ = 0;
};

TEST_F(DungeonTest, FirstReadStartsThePeriodAndAReadAfterItRefillsEverything) {
  // This first read sets the end of the period. 72000 s are 20 hours, hence the text "20h:00m".
  EXPECT_EQ(dungeon_->GetCurrentKeyCount(kDragon), 2);
  EXPECT_EQ(dungeon_->GetCurrentKeyCountByAds(kZombie), 3);
  EXPECT_EQ(dungeon_->DungeonDataSave().refreshEndTimeUtc, kStart + 72000);
  EXPECT_EQ(dungeon_->GetRefreshTimeText(), "Replenishing in: 20h:00m");

  dungeon_->UseKey(kDragon, 2);
  dungeon_->UseKeyByAds(kZombie, 1);
  // Added keys are not held to the maximum: 2 + 5 gives 7.
  dungeon_->AddKey(kZombie, 5);
  EXPECT_EQ(dungeon_->GetCurrentKeyCount(kDragon), 0);
  EXPECT_EQ(dungeon_->GetCurrentKeyCount(kZombie), 7);
  EXPECT_EQ(dungeon_->GetCurrentKeyCountByAds(kZombie), 2);

  // One second before the end nothing may be refilled yet.
  GameTime::SetNow(kStart + 71999);
  EXPECT_EQ(dungeon_->GetCurrentKeyCount(kDragon), 0);
  // The count is taken here because the line after the jump must add exactly one notification: the
  // read that refills sends it.
  const int before = notifies_;
  GameTime::SetNow(kStart + 80000);
  EXPECT_EQ(dungeon_->GetCurrentKeyCount(kDragon), 2);
  EXPECT_EQ(notifies_, before + 1);
  // Keys above the maximum fall back to it; the next period starts at this read.
  EXPECT_EQ(dungeon_->GetCurrentKeyCount(kZombie), 2);
  EXPECT_EQ(dungeon_->GetCurrentKeyCountByAds(kZombie), 3);
  EXPECT_EQ(dungeon_->DungeonDataSave().refreshEndTimeUtc, kStart + 80000 + 72000);
}

TEST_F(DungeonTest, RewardAndEnemyStrengthGrowWithProgress) {
  struct Case {
    int level, wave, waveLimit;
    int reward;  // base 10, 2 per step
    float zombieMultiplier;
  };
  // Steps are level x waveLimit + wave. Level 2, wave 1 with a limit of 10 makes 21 steps: a
  // reward of 10 + 2 x 21 = 52 and a multiplier of 1 + 0.02 x 21 = 1.42. A limit of 0 counts as 1,
  // so level 3 makes 3 steps and a reward of 16. Negative progress counts as none.
  const Case cases[] = {{0, 3, 10, 16, 1.06f}, {2, 1, 10, 52, 1.42f}, {1, 5, 10, 40, 1.3f},
                        {0, 0, 10, 10, 1.0f},  {3, 0, 0, 16, 1.06f},  {3, 0, 1, 16, 1.06f},
                        {-1, -4, 10, 10, 1.0f}};
  for (const Case& c : cases) {
    EXPECT_EQ(SODungeonData::CalculateRewardByProgress(10, 2, c.level, c.wave, c.waveLimit), c.reward)
        << c.level << "/" << c.wave;
    EXPECT_FLOAT_EQ(SODungeonData::CalculateStatMultiplier(c.level, c.wave, c.waveLimit, 0.02f),
                    c.zombieMultiplier)
        << c.level << "/" << c.wave;
  }

  StatInfo stats;
  stats.stats = {{CharacterStatType::Hp, 100, 100}, {CharacterStatType::MoveSpeed, 2, 2}};
  SODungeonData::ApplyHpAtkMultiplier(stats, 1.3f);
  // Health goes from 100 to 130 and the speed stays at 2. The list had no attack row, and the call
  // appends one, which makes three.
  ASSERT_EQ(stats.Stats().size(), 3u);
  EXPECT_FLOAT_EQ(stats.Stats()[0].initValue, 130);
  EXPECT_FLOAT_EQ(stats.Stats()[1].initValue, 2);
  EXPECT_EQ(stats.Stats()[2].statType, CharacterStatType::Atk);
}

TEST_F(DungeonTest, FinishingTheLastWaveMovesToTheNextLevel) {
  std::vector<BattleType> signalled;
  GameSignal::Game::Dungeon::OnWaveComplete.Add([&](BattleType type) { signalled.push_back(type); });
  EXPECT_FALSE(dungeon_->HasCompletedDungeon(kZombie));
  EXPECT_EQ(dungeon_->GetReward(kZombie), 20);
  dungeon_->WaveComplete(kZombie);
  // One finished wave is enough for this to be true; the level need not be done.
  EXPECT_TRUE(dungeon_->HasCompletedDungeon(kZombie));
  EXPECT_FALSE(dungeon_->HasCompletedDungeon(kDragon));
  // Together with the call above this makes ten waves, the default limit. The tenth puts the wave
  // back to 0 and raises the level to 1, and the reward has grown from 20 to 40.
  for (int i = 1; i < 10; ++i) dungeon_->WaveComplete(kZombie);
  EXPECT_EQ(dungeon_->GetLevel(kZombie), 1);
  EXPECT_EQ(dungeon_->GetWave(kZombie), 0);
  EXPECT_EQ(dungeon_->GetReward(kZombie), 40);
  EXPECT_EQ(signalled.size(), 10u);

  // The campaign reads the Dragon values and changes nothing.
  dungeon_->WaveComplete(BattleType::Camp);
  dungeon_->AddKey(BattleType::Camp, 4);
  EXPECT_EQ(dungeon_->GetWave(kDragon), 0);
  // The count read for the campaign is the Dragon's 2, so the 4 added keys went nowhere.
  EXPECT_EQ(dungeon_->GetCurrentKeyCount(BattleType::Camp), 2);
}

TEST_F(DungeonTest, ModeSettingsNameEachDungeon) {
  const auto zombie = dungeon_->GetModeSettings(kZombie);
  EXPECT_EQ(zombie.Title, "Zombie Outbreak");
  EXPECT_EQ(zombie.AdsWhere, "key_dungeon_zombie");
  EXPECT_EQ(zombie.BaseRewardCount, 20);
  EXPECT_EQ(zombie.LevelUnlock, 4);
  const auto camp = dungeon_->GetModeSettings(BattleType::Camp);
  EXPECT_EQ(camp.Title, "Dragon's Hoard");
  EXPECT_EQ(camp.AdsWhere, "key_dungoen_dragon");
  EXPECT_FLOAT_EQ(camp.StatGrowthPerStep, 0.05f);
}

TEST_F(DungeonTest, RewardsOfDungeonKeysAddKeys) {
  RewardCtrl::ClaimReward(RewardData{RewardType::DungeonKeyZombie, 2}, "test");
  // The last argument multiplies the amount: 1 x 3 keys on top of the 2 at the start make 5.
  RewardCtrl::ClaimReward(RewardData{RewardType::DungeonKeyDragon, 1}, "test", {}, false, 3);
  EXPECT_EQ(dungeon_->GetCurrentKeyCount(kZombie), 4);
  EXPECT_EQ(dungeon_->GetCurrentKeyCount(kDragon), 5);
}

TEST_F(DungeonTest, TheRecordSurvivesARestart) {
  dungeon_->UseKey(kDragon, 1);
  dungeon_->WaveComplete(kDragon);
  // The arguments are starting values for when no record is stored. Here one is, so the Dragon
  // count is the saved 1 and not 2.
  const DungeonDataSave restarted = DungeonDataSave::Create(2, 2, 3, 3);
  EXPECT_EQ(restarted.currentKeyDragonCount, 1);
  EXPECT_EQ(restarted.currentWaveDragonCount, 1);
  EXPECT_EQ(restarted.refreshEndTimeUtc, kStart + 72000);
  EXPECT_EQ(restarted.dataVersion, 0);
}

TEST_F(DungeonTest, StoredTextIsReadFieldByFieldAndUnreadableTextStartsOver) {
  // A field missing from readable text becomes 0 and does not take the starting value, as the
  // Dragon keys show. The unknown "x" is ignored.
  LocalStorageUtils::SetString("pl_dungeon_data",
                               R"({"currentKeyZombieCount":7,"refreshEndTimeUtc":9000000000,"x":1})");
  DungeonDataSave record = DungeonDataSave::Create(2, 2, 3, 3);
  EXPECT_EQ(record.currentKeyZombieCount, 7);
  EXPECT_EQ(record.currentKeyDragonCount, 0);
  EXPECT_EQ(record.refreshEndTimeUtc, 9000000000);

  LocalStorageUtils::SetString("pl_dungeon_data", "not json");
  // Unreadable text gives a new record from the arguments; the second is the Zombie keys and the
  // fourth the Zombie keys by ads. The end time of 0 means that no period has started.
  record = DungeonDataSave::Create(2, 1, 3, 4);
  EXPECT_EQ(record.currentKeyZombieCount, 1);
  EXPECT_EQ(record.currentKeyZombieCountByAds, 4);
  EXPECT_EQ(record.refreshEndTimeUtc, 0);
  // The new record was saved as it was made, so this call finds it and ignores the nines.
  EXPECT_EQ(DungeonDataSave::Create(9, 9, 9, 9).currentKeyZombieCount, 1);
}

}  // namespace
}  // namespace Games
