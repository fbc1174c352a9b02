/*
 * Drives the player's stored progress, the three resource balances and the settings through their
 * public calls, then checks the values in memory against what reached local storage. Progress is
 * read back by calling Create again, which loads the stored record, so a change made only in
 * memory would show up as a mismatch. Signal handlers count the announcements made on the way.
 */
#include "game/data/player/player_model.h"

#include <gtest/gtest.h>

#include "core/local_storage_utils.h"
#include "game/data/player/game_settings_model.h"
#include "game/data/signals/game_signal.h"
#include "tests/core/core_test_fixture.h"

namespace Games::Scripts::Model {
namespace {

using Korvex::Core::LocalStorageUtils;

class PlayerModelTest : public Korvex::Core::tests::CoreTest {};

TEST_F(PlayerModelTest, SetStageClampsSavesAndAnnouncesALevelThatDiffersFromTheStoredOne) {
  struct Case {
    int storedLevel, level, wave;
    int wantLevel, wantWave;
    bool announced;
  };
  const Case cases[] = {
      {0, 3, -2, 3, 0, true},
      {2, 2, 5, 2, 5, false},
      {0, -1, 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    PlayerProgressData data = PlayerProgressData::Create();
    // Set straight on the field, without a save, so a case starts from its own level whatever the
    // case before it stored. In the third case the request for -1 is announced although the
    // clamped level is 0 again: the level asked for is what differs from the stored 0.
    data.CurrentLevel = c.storedLevel;
    int announced = 0;
    auto id = GameSignal::Data::OnLevelChange.Add([&] { ++announced; });
    data.SetStage(c.level, c.wave);
    // The handler refers to this pass's counter, so it must go before the counter does, or the
    // next pass would call it.
    GameSignal::Data::OnLevelChange.Remove(id);

    const PlayerProgressData reloaded = PlayerProgressData::Create();
    EXPECT_EQ(reloaded.CurrentLevel, c.wantLevel) << c.level;
    EXPECT_EQ(reloaded.CurrentWave, c.wantWave) << c.level;
    EXPECT_EQ(announced, c.announced ? 1 : 0) << c.level;
  }
}

TEST_F(PlayerModelTest, LevelUpOnlyFromTheCurrentLevelAndWaveUpStopsAtTheLastWave) {
  PlayerProgressData& data = PlayerModel::ProgressData();
  data.SetStage(4, 5);
  int announced = 0;
  GameSignal::Data::OnLevelChange.Add([&] { ++announced; });

  data.LevelUp(1);
  EXPECT_EQ(data.CurrentLevel, 4);
  EXPECT_EQ(data.CurrentWave, 5);
  EXPECT_EQ(announced, 0);

  data.WaveUp(5);
  EXPECT_EQ(data.CurrentWave, 5);

  data.LevelUp(4);
  EXPECT_EQ(data.CurrentLevel, 5);
  EXPECT_EQ(data.CurrentWave, 0);
  EXPECT_EQ(announced, 1);
  // A real step from wave 0 to 1, unlike WaveUp(5) at wave 5 above; the fresh records below show
  // that it was stored.
  data.WaveUp(3);
  EXPECT_EQ(PlayerProgressData::Create().CurrentWave, 1);
  EXPECT_EQ(PlayerProgressData::Create().CurrentLevel, 5);
}

TEST_F(PlayerModelTest, ANewRecordStartsAtTheFirstStageAndIsStoredUnderItsClass) {
  // Must come before the first ProgressData call, because that call creates and stores the record.
  EXPECT_FALSE(LocalStorageUtils::HasKey("pl_progress_data"));
  const PlayerProgressData& data = PlayerModel::ProgressData();
  EXPECT_EQ(data.CurrentLevel, 0);
  EXPECT_EQ(data.CurrentWave, 0);
  EXPECT_NE(LocalStorageUtils::GetString("pl_progress_data")
                .find("\"$type\":\"Games.Scripts.Model.PlayerProgressData\""),
            std::string::npos);
}

TEST_F(PlayerModelTest, BalancesReadZeroUntilWrittenAndEveryWriteStoresAndAnnounces) {
  EXPECT_EQ(PlayerModel::PlayerGem().Value(), 0.0f);
  EXPECT_EQ(PlayerModel::PlayerBrick().Value(), 0.0f);
  EXPECT_EQ(PlayerModel::PlayerBone().Value(), 0.0f);
  EXPECT_FALSE(LocalStorageUtils::HasKey("s_c_key_Gem"));

  std::vector<float> seen;
  PlayerModel::PlayerBrick().OnValueChange.Add([&](float v) { seen.push_back(v); });
  PlayerModel::PlayerBrick().SetValue(150);
  PlayerModel::PlayerBrick().SetValue(150);
  // Writing 150 over 150 is announced again, so listeners cannot take a call to mean that the
  // balance moved.
  EXPECT_EQ(seen, (std::vector<float>{150, 150}));
  EXPECT_EQ(LocalStorageUtils::GetString("resources_key_Brick"), "150");
  PlayerModel::PlayerBone().SetValue(0.5f);
  PlayerModel::PlayerGem().SetValue(7);
  EXPECT_EQ(LocalStorageUtils::GetFloat("resources_key_Bone"), 0.5f);
  EXPECT_EQ(LocalStorageUtils::GetFloat("s_c_key_Gem"), 7.0f);
}

TEST_F(PlayerModelTest, AFreshInstallationHasMusicAndSoundOnAndAdsNotRemoved) {
  GameSettingsModel& settings = GameSettingsModel::Instance();
  EXPECT_TRUE(settings.IsMusicOn.Value());
  EXPECT_TRUE(settings.IsSoundOn.Value());
  EXPECT_FALSE(settings.IsRemoveAdsInter.Value());
  EXPECT_FALSE(LocalStorageUtils::HasKey("mk"));
  EXPECT_FALSE(LocalStorageUtils::HasKey("zz_c_tvv"));
}

}  // namespace
}  // namespace Games::Scripts::Model
