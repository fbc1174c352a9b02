/*
 * Checks which events the ads tracker sends around a show, in what order and with which
 * parameters, by comparing the recorded JSON lines.
 */
#include <string>
#include <vector>

#include "sdk/ads_tracker.h"
#include "sdk/firebase_utils.h"
#include "tests/sdk/ads_manager_fixture.h"

using namespace Korvex::SDK;
using Korvex::SDK::tests::AdsManagerTest;

TEST_F(AdsManagerTest, ARewardedShowReportsThePlacementAndItsLevelInOrder) {
  AdsManager& ads = StartAds();
  // Reading the events also empties the record, which discards those of the start.
  Events();
  ads.ShowRewardedVideo("pet_summon_ads", 7, {}, {});
  Frames(2);
  // The level 7 appears as text in the two later events. The af_level of af_rewarded_show holds
  // the placement instead.
  const std::vector<std::string> expected{
      R"({"service":"firebase","name":"ads_request","params":{"ad_type":"rewarded_video","placement":"pet_summon_ads"}})",
      R"({"service":"firebase","name":"ads_available","params":{"ad_type":"rewarded_video","placement":"pet_summon_ads"}})",
      R"({"service":"firebase","name":"ad_rewarded_show","params":{"where":"pet_summon_ads"}})",
      R"({"service":"appsflyer","name":"af_rewarded_show","params":{"af_level":"pet_summon_ads"}})",
      R"({"service":"firebase","name":"ad_rewarded_show_complete","params":{"where":"pet_summon_ads","level":"7"}})",
      R"({"service":"appsflyer","name":"af_rewarded_displayed","params":{"af_level":"7"}})",
  };
  const std::vector<std::string> shown = Events();
  ASSERT_GE(shown.size(), expected.size());
  // Compares just the first six events, so others may follow them.
  EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + expected.size()), expected);
}

TEST_F(AdsManagerTest, FormatEventsWithoutTextSendNoParameter) {
  AdsManager& ads = StartAds();
  Events();
  AdsTracker& tracker = *ads.Tracker();
  tracker.LogAdsEvent("ad_inter_load_fail", "", "", "");
  // Unlike the call above, this one keeps an empty text as an empty placement.
  tracker.LogAdsEventManager("ads_show_success", "banner", "");
  EXPECT_EQ(
      Events(),
      (std::vector<std::string>{
          R"({"service":"firebase","name":"ad_inter_load_fail","params":{}})",
          R"({"service":"firebase","name":"ads_show_success","params":{"ad_type":"banner","placement":""}})",
      }));
  // A placement without a show has level 0.
  EXPECT_EQ(tracker.PlacementLevel("never shown"), 0);
}
