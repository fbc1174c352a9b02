/*
 * Checks the rules that decide whether an ad may be shown and the clocks behind its capping. Each
 * rule is asked about a type it refuses and about one it leaves alone, and its reason and
 * description are compared word for word. Time moves only through RunFor, so cooldowns and capping
 * limits can be tested just before and just after they pass.
 */
#include <string>

#include "sdk/ad_capping_manager.h"
#include "sdk/ad_conditions.h"
#include "sdk/ad_history_tracker.h"
#include "tests/sdk/ads_fixture.h"

using namespace Korvex::SDK;
using Korvex::SDK::tests::AdsTest;

class ConditionsTest : public AdsTest {};

TEST_F(ConditionsTest, EachRuleRefusesOnlyItsTypeAndSaysWhy) {
  AdHistoryTracker::MarkAdClosed(AdUnitType::RewardedVideo);
  // Sets the 4.2 s that the cooldown rule must report against its limit of 10 s.
  RunFor(4.2);
  bool hide = true;
  struct Case {
    IAdCondition* rule;
    AdUnitType refused;
    const char* reason;
    const char* description;
  };
  MinLevelCondition minLevel(3, [] { return 2; });
  CrossFormatCooldownCondition cooldown(AdUnitType::AppOpen, AdUnitType::RewardedVideo, 10);
  // Captures the flag by reference, so changing it later changes the answer of the same rule
  // object.
  HideBannerFromRemote remote([&] { return hide; });
  RemoveAdCondition remove({AdUnitType::Interstitial, AdUnitType::AppOpen}, [] { return true; });
  ShowAdByKey byKey(AdUnitType::Banner, [] { return true; });
  CappingTimeCondition capping(AdUnitType::Interstitial, 60, 0);
  for (const Case& c : {
           Case{&minLevel, AdUnitType::Interstitial, "level_too_low_(2<3)", "Condition: Min Level: 3"},
           Case{&cooldown, AdUnitType::AppOpen, "cooldown_from_RewardedVideo_(4.2s < 10s)",
                "Cross format cooldown: 10"},
           Case{&remote, AdUnitType::Banner, "can hide_banner_main", "Condition: Hide banner: True"},
           Case{&remove, AdUnitType::AppOpen, "can remove_ad_AppOpen",
                "Condition: Remove: Interstitial, AppOpen"},
           Case{&byKey, AdUnitType::Banner, "ShowAdByKey: Banner - True", "Condition: ShowAdByKey"},
           Case{&capping, AdUnitType::Interstitial, "capping_not_ready_Interstitial",
                "Condition: Capping Time: Interstitial"},
       }) {
    // Starts with leftover text to prove that a refusal overwrites it. The allowing call further
    // down must clear the refusal again.
    std::string reason = "stale";
    EXPECT_FALSE(c.rule->CanShow(c.refused, "main", reason)) << c.description;
    EXPECT_EQ(reason, c.reason);
    EXPECT_EQ(c.rule->GetString(), c.description);
    EXPECT_TRUE(c.rule->CanShow(AdUnitType::RewardedVideo, "main", reason)) << c.description;
    EXPECT_EQ(reason, "");
  }
  hide = false;
  std::string reason;
  EXPECT_TRUE(remote.CanShow(AdUnitType::Banner, "main", reason));
  EXPECT_EQ(remote.GetString(), "Condition: Hide banner: False");
  EXPECT_EQ(HideBannerFromRemote({}).GetString(), "Condition: Hide banner: ");
  // With no rewarded close in a run, the cooldown allows.
  CrossFormatCooldownCondition never(AdUnitType::AppOpen, AdUnitType::Interstitial, 10);
  EXPECT_TRUE(never.CanShow(AdUnitType::AppOpen, "main", reason));
  // An ad type that was never closed reports this large number of seconds, which passes the
  // cooldown of 10 without a special case.
  EXPECT_EQ(AdHistoryTracker::GetTimeSinceLastClosed(AdUnitType::Interstitial), 999999);
}

TEST_F(ConditionsTest, CappingClocksCountRealTimeOnlyWhileNoFullScreenAdIsOnScreen) {
  AdCappingManager& capping = *AdCappingManager::Instance();
  capping.SetCappingLimit(AdUnitType::Interstitial, 15, 0);
  // A repeated registration replaces the limit but leaves the running clock alone. Had the clock
  // jumped to 60, the type would be ready at once; had the limit stayed at 15, it would be ready
  // after 59 s.
  capping.SetCappingLimit(AdUnitType::Interstitial, 60, 60);
  RunFor(59);
  EXPECT_FALSE(capping.IsCappingReady(AdUnitType::Interstitial));
  capping.PauseAllCapping();
  RunFor(5);
  // Counted through, the clock would stand at 59 + 5 = 64 and be ready. The pause holds it at 59,
  // and the 2 s after resuming bring it to 61.
  EXPECT_FALSE(capping.IsCappingReady(AdUnitType::Interstitial));
  // Three resumes answer one pause, and the count must stop at 0 instead of going negative.
  for (int i = 0; i < 3; ++i) capping.ResumeAllCapping();
  EXPECT_EQ(capping.PauseCount(), 0);
  RunFor(2);
  EXPECT_TRUE(capping.IsCappingReady(AdUnitType::Interstitial));
  capping.ResetCapping(AdUnitType::Interstitial);
  EXPECT_FALSE(capping.IsCappingReady(AdUnitType::Interstitial));

  // A type never registered gets no clock from a reset and counts 0 against the default 45.
  capping.ResetCapping(AdUnitType::AppOpen);
  RunFor(50);
  EXPECT_FALSE(capping.IsCappingReady(AdUnitType::AppOpen));
  // On a first registration the last argument is the clock's starting value: 10 of 10 is ready at
  // once.
  capping.SetCappingLimit(AdUnitType::Banner, 10, 10);
  EXPECT_TRUE(capping.IsCappingReady(AdUnitType::Banner));
}
