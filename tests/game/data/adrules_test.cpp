/*
 * Checks how ad requests, analytics events and milestones pick up the player's progress on top of
 * the ads manager fixture. The save data counts forge level, level and wave from zero, while what
 * is sent out counts from one, so most expected values are the stored number plus one. Events()
 * hands back the lines sent since it was last called. The tests that read events therefore start
 * the Firebase object first, call Events() once to drop what the setup sent, then act and compare.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/ads/ads_rule_custom_devar.h"
#include "game/data/ads/log_cpagg_ads.h"
#include "game/data/ads/log_detail_in_game.h"
#include "game/data/equipment/equipment_model_data.h"
#include "game/data/forge/so_rarity_config_data.h"
#include "game/data/player/game_settings_model.h"
#include "game/data/player/player_model.h"
#include "sdk/ads_tracker.h"
#include "tests/sdk/ads_manager_fixture.h"

namespace Games::tests {
namespace {

using Lines = std::vector<std::string>;
using Scripts::Model::GameSettingsModel;
using Scripts::Model::PlayerModel;

// Adds the shipped tables to the ads fixture, because the forge level lives in a record reached
// through the rarity table.
class AdRulesTest : public Korvex::SDK::tests::AdsManagerTest {
 protected:
  void SetUp() override {
    AdsManagerTest::SetUp();
    LoadShippedTables();
    // A missing table stops the setup here, before SetForgeLevel would go through a null instance.
    ASSERT_NE(SORarityConfigData::Instance(), nullptr);
  }
  static void StartFirebase() { engine::Object::Create("Firebase").Add<Korvex::SDK::FirebaseUtils>(); }
  // Takes the stored, zero-based level: 0 here is sent as level 1. Reaching the record for the
  // first time can itself send an event, so callers that compare events drain them afterwards.
  static void SetForgeLevel(int level) {
    SORarityConfigData::Instance()->ExperienceLevelRarityDataSave().LevelRarity = level;
  }
};

TEST_F(AdRulesTest, AdRequestsCarryTheForgeLevelPlusOne) {
  Korvex::SDK::AdsManager& ads = StartAds();
  AdsRuleCustomDevar& rules = *AdsRuleCustomDevar::Instance();
  SetForgeLevel(0);
  Outcome outcome;
  rules.ShowRewardedVideo("pet_summon_ads", outcome.Success(), outcome.Fail());
  // The level is handed to the tracker at the request, before any time has run.
  EXPECT_EQ(ads.Tracker()->PlacementLevel("pet_summon_ads"), 1);
  RunFor(3.5);
  // The reward is already counted while the card is still open; closing it only clears the way for
  // the next request.
  EXPECT_EQ(outcome.success, 1);
  Card()->Close();
  RunFor(1);

  // The second request shows that the level is read anew each time: stored 4 gives 5, not the 1 of
  // the first placement.
  SetForgeLevel(4);
  rules.ShowRewardedVideo("reward_chest_ads", {}, {});
  EXPECT_EQ(ads.Tracker()->PlacementLevel("reward_chest_ads"), 5);
}

TEST_F(AdRulesTest, RemovedInterstitialsAreDroppedWithoutAnyCallback) {
  Korvex::SDK::AdsManager& ads = StartAds();
  SetForgeLevel(2);
  GameSettingsModel::Instance().IsRemoveAdsInter.SetValue(true);
  Outcome outcome;
  AdsRuleCustomDevar::Instance()->ShowInterstitial("inter_exit_dungeon_dragon", outcome.Success());
  RunFor(2);
  EXPECT_EQ(Card(), nullptr);
  EXPECT_EQ(outcome.success, 0);
  EXPECT_EQ(outcome.fail, 0);
  // A stored level of 2 would have been recorded as 3, so any other value means the request was
  // dropped before it reached the tracker.
  EXPECT_NE(ads.Tracker()->PlacementLevel("inter_exit_dungeon_dragon"), 3);

  // With the setting off, the same placement does record 3, which gives the inequality above its
  // meaning.
  GameSettingsModel::Instance().IsRemoveAdsInter.SetValue(false);
  AdsRuleCustomDevar::Instance()->ShowInterstitial("inter_exit_dungeon_dragon");
  EXPECT_EQ(ads.Tracker()->PlacementLevel("inter_exit_dungeon_dragon"), 3);
}

TEST_F(AdRulesTest, StandardParametersAreReadAtTheCall) {
  StartFirebase();
  PlayerModel::ProgressData().CurrentLevel = 2;
  PlayerModel::ProgressData().CurrentWave = 4;
  SetForgeLevel(6);
  // Drops the record's own announcement, sent when SetForgeLevel first touched it.
  Events();
  // Stored level 2 and wave 4 are joined as "3-5", and forge level 6 goes out as "7". Only the
  // parameters asked for are sent, and an empty list still sends the event.
  LogDetailInGame::LogFirebaseType("nav_dungeon",
                                   {LogParameterType::LevelBattle, LogParameterType::LevelRarity});
  LogDetailInGame::LogFirebaseType("tap_upgrade_pet", {LogParameterType::LevelRarity});
  LogDetailInGame::LogFirebaseType("nav_pet", {});
  LogDetailInGame::LogFirebase("sell_item");
  EXPECT_EQ(Events(),
            (Lines{
                R"({"service":"firebase","name":"nav_dungeon","params":{"level":"3-5","level_rarity":"7"}})",
                R"({"service":"firebase","name":"tap_upgrade_pet","params":{"level_rarity":"7"}})",
                R"({"service":"firebase","name":"nav_pet","params":{}})",
                R"({"service":"firebase","name":"sell_item","params":{}})",
            }));
}

TEST_F(AdRulesTest, AnEquipEventNamesTheItemAndAMissingItemSendsNothing) {
  StartFirebase();
  SetForgeLevel(0);
  Events();
  LogDetailInGame::LogFirebaseEquip("equip_item", nullptr);
  // A null item suppresses the whole event rather than sending it without the equipment fields.
  EXPECT_TRUE(Events().empty());
  EquipmentModelData item;
  item.EquipRarityType = EquipRarityType::Epic;
  item.EquipSlotType = EquipSlotType::Weapon;
  LogDetailInGame::LogFirebaseEquip("equip_item", &item);
  EXPECT_EQ(
      Events(),
      (Lines{
          R"({"service":"firebase","name":"equip_item","params":{"level":"1-1","level_rarity":"1","equipment_rarity":"Epic","equipment":"Weapon"}})"}));
}

TEST_F(AdRulesTest, MilestonesFollowPlayTimeAndTheThirdLaunch) {
  StartFirebase();
  LogCPAGGAds& milestones = *LogCPAGGAds::Instance();
  Events();
  // The count has to be exactly 3. Passing 4 before 3 shows that a higher count neither sends the
  // event nor uses it up.
  for (int sessions : {2, 4, 3}) milestones.PlayOpenGame(sessions);
  EXPECT_EQ(Events(), (Lines{R"({"service":"firebase","name":"play_3_sessions","params":{}})"}));

  // Play time adds up over the runs: 299 s is just short of five minutes, 301 s is past it, 601 s
  // is past ten, and the last run to 1501 s brings no further milestone.
  RunFor(299);
  EXPECT_TRUE(Events().empty());
  RunFor(2);
  EXPECT_EQ(Events(), (Lines{R"({"service":"firebase","name":"play_5_minutes","params":{}})"}));
  RunFor(300);
  EXPECT_EQ(Events(), (Lines{R"({"service":"firebase","name":"play_10_minutes","params":{}})"}));
  RunFor(900);
  EXPECT_TRUE(Events().empty());
}

TEST_F(AdRulesTest, TheForgeLevelAnnouncesItsFirstRecordAndEveryRise) {
  StartFirebase();
  Events();
  // Getting the record is what creates and announces it, so the events must be drained before this
  // line and not after it.
  ExperienceLevelRarityDataSave& record = SORarityConfigData::Instance()->ExperienceLevelRarityDataSave();
  EXPECT_EQ(Events(),
            (Lines{R"({"service":"firebase","name":"start_level_rarity","params":{"level_rarity":"1"}})"}));
  // Each rise sends its own event with the level reached at that moment: stored 1 goes out as "2",
  // stored 2 as "3".
  record.LevelUp();
  record.LevelUp();
  EXPECT_EQ(Events(),
            (Lines{
                R"({"service":"firebase","name":"start_level_rarity","params":{"level_rarity":"2"}})",
                R"({"service":"firebase","name":"start_level_rarity","params":{"level_rarity":"3"}})",
            }));
  // A stored record is not new.
  ExperienceLevelRarityDataSave::Create();
  EXPECT_TRUE(Events().empty());
}

}  // namespace
}  // namespace Games::tests
