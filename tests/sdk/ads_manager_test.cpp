/*
 * Exercises the ads manager from the caller's side, with the network, capping, consent and banner
 * strip running over the local services. StartAds builds the object tree and runs frames until the
 * first ads are loaded; a test then shows an ad, lets time pass, closes the card and counts the
 * success and failure callbacks. Settings that must affect the preload, such as the fill or the
 * consent mode, are made before StartAds. The callbacks point to an Outcome on the test's stack,
 * so it has to outlive the frames that may call them.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>

#include "core/local_storage_utils.h"
#include "platform/services/banner_strip.h"
#include "platform/services/local_ads.h"
#include "platform/services/local_consent.h"
#include "platform/services/local_native_ads.h"
#include "platform/services/service_queue.h"
#include "sdk/ad_conditions.h"
#include "sdk/ad_history_tracker.h"
#include "sdk/remove_ads_setting.h"
#include "tests/sdk/ads_manager_fixture.h"

using namespace Korvex::SDK;
using engine::AdCard;
using engine::LocalAds;
using Korvex::SDK::tests::AdsManagerTest;

TEST_F(AdsManagerTest, ARewardedAdPaysOnceWhenItsCountdownEnds) {
  AdsManager& ads = StartAds();
  ASSERT_TRUE(ads.IsInitialized());
  ASSERT_TRUE(ads.IsRewardedVideoAvailable("pet_summon_ads"));

  Outcome outcome;
  ads.ShowRewardedVideo("pet_summon_ads", 7, outcome.Success(), outcome.Fail());
  // The card takes the screen inside the call.
  ASSERT_NE(Card(), nullptr);
  EXPECT_EQ(Card()->Kind(), engine::AdCardKind::Rewarded);
  // The loaded ad is used up as soon as it is on screen, so the placement has nothing to offer
  // until the reload.
  EXPECT_FALSE(ads.IsRewardedVideoAvailable("pet_summon_ads"));

  // The countdown lasts about 3 s: nothing is paid at 2.8 s, and the reward is in by 3.2 s with
  // the card still open.
  RunFor(2.8);
  EXPECT_EQ(outcome.success, 0);
  EXPECT_TRUE(Capping().IsAnyAdShowing());
  RunFor(0.4);
  EXPECT_EQ(outcome.success, 1);
  Card()->Close();
  RunFor(0.5);
  // Closing after the reward neither pays again nor counts as a failure.
  EXPECT_EQ(outcome.success, 1);
  EXPECT_EQ(outcome.fail, 0);
  EXPECT_EQ(Card(), nullptr);
  EXPECT_FALSE(Capping().IsAnyAdShowing());
  // The placement reloads after the close and can be shown again.
  EXPECT_TRUE(ads.IsRewardedVideoAvailable("pet_summon_ads"));
}

// The ways a rewarded ad can end unpaid: closed early, no ad to load, an ad that will not show,
// and consent refused so that the network does not start.
enum class Refusal { Skipped, Unfilled, ShowFailed, ConsentRefused };

class RewardedRefusalTest : public AdsManagerTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RewardedRefusalTest, ARewardedAdFailsOnceAndNeverPays) {
  const Refusal refusal = GetParam();
  // The fill is set before StartAds, so the preload already meets it.
  if (refusal == Refusal::Unfilled) LocalAds::SetFill(engine::AdFill::NoFill);
  if (refusal == Refusal::ShowFailed) LocalAds::SetFill(engine::AdFill::ShowFail);
  if (refusal == Refusal::ConsentRefused) engine::LocalConsent::SetMode(engine::ConsentMode::Refuse);
  AdsManager& ads = StartAds();
  EXPECT_EQ(ads.IsInitialized(), refusal != Refusal::ConsentRefused);

  Outcome outcome;
  ads.ShowRewardedVideo("reward_chest_ads", 3, outcome.Success(), outcome.Fail());
  if (refusal == Refusal::Skipped) {
    ASSERT_NE(Card(), nullptr);
    // Closes at 1.5 s, halfway through the countdown, so no reward has been earned.
    RunFor(1.5);
    Card()->Close();
  }
  // Runs well past the 3 s countdown, so a late reward or a second failure would show up in the
  // counts.
  RunFor(5);
  EXPECT_EQ(outcome.success, 0);
  EXPECT_EQ(outcome.fail, 1);
  EXPECT_EQ(Card(), nullptr);
  EXPECT_FALSE(Capping().IsAnyAdShowing());
}

INSTANTIATE_TEST_SUITE_P(Refusals, RewardedRefusalTest,
                         ::testing::Values(Refusal::Skipped, Refusal::Unfilled, Refusal::ShowFailed,
                                           Refusal::ConsentRefused));

// The seconds since start at which each request of a unit went out.
class RequestTimes {
 public:
  void Poll(double now) {
    const auto& requests = LocalAds::Requests();
    // `seen_` marks how much of the service's growing list has been copied. New requests get the
    // time of the current poll, which is exact to one frame when polled after each one.
    for (; seen_ < requests.size(); ++seen_) log_.push_back({requests[seen_], now});
  }
  std::vector<std::pair<std::string, double>> log_;

 private:
  size_t seen_ = 0;
};

TEST_F(AdsManagerTest, TheWaterfallStepsDownItsFloorsAndBacksOffAcrossASceneChange) {
  KorvexAdsConfig config;
  AdUnitConfig& rewarded = config.admob.units.rewarded;
  rewarded.enableWaterfallFloor = true;
  rewarded.defaultIdAndroid_High = "rw-high";
  rewarded.defaultIdAndroid_Medium = "rw-medium";
  rewarded.defaultIdAndroid_All = "rw-all";
  for (const char* unit : {"rw-high", "rw-medium", "rw-all"})
    LocalAds::SetUnitFill(unit, engine::AdFill::NoFill);
  engine::World::RegisterScene("Main", [] { engine::Object::Create("main scene"); });

  RequestTimes times;
  double now = 0;
  auto run = [&](double seconds) {
    // Rounds to whole frames and polls after each one; RunFor would give every request in the
    // stretch the same time.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
      Frames(1);
      now += kFrame;
      times.Poll(now);
    }
  };
  // Starts with zero frames, so that the first requests go out under `run` and are timed.
  AdsManager& ads = StartAds(&config, 0);
  run(1);
  // High, Medium and All, one at a time, each on the answer to the one before.
  std::vector<std::string> units;
  for (auto& [unit, at] : times.log_) units.push_back(unit);
  EXPECT_EQ(units, (std::vector<std::string>{"rw-high", "rw-medium", "rw-all"}));
  // The wait is measured from the last request of a round. The 0.1 s tolerance below covers its
  // answer and the frame step.
  const double firstAll = times.log_[2].second;

  // The retry is already waiting when the scene changes. It must still fire, so the manager's tree
  // has to survive the load.
  engine::World::LoadScene("Main");
  run(2.2);
  ASSERT_EQ(times.log_.size(), 6u);
  EXPECT_EQ(times.log_[3].first, "rw-high");
  EXPECT_NEAR(times.log_[3].second - firstAll, 2.0, 0.1);

  run(4.2);
  ASSERT_EQ(times.log_.size(), 9u);
  // Each round adds three requests, so index 5 is the second round's last and index 6 the third
  // round's first: 4 s apart after the earlier 2 s.
  EXPECT_NEAR(times.log_[6].second - times.log_[5].second, 4.0, 0.1);

  // The All floor fills at the next round, after 8 s; the next failure waits 2 s again.
  LocalAds::SetUnitFill("rw-all", engine::AdFill::Fill);
  run(8.2);
  ASSERT_EQ(times.log_.size(), 12u);
  EXPECT_NEAR(times.log_[9].second - times.log_[8].second, 8.0, 0.1);
  EXPECT_TRUE(ads.IsRewardedVideoAvailable("claim_x2_offline_earning_by_ads"));

  LocalAds::SetUnitFill("rw-all", engine::AdFill::NoFill);
  Outcome outcome;
  ads.ShowRewardedVideo("claim_x2_offline_earning_by_ads", 1, outcome.Success(), outcome.Fail());
  // Closes before the countdown ends, hence the one failure at the end. RunFor does not move
  // `now`, but the times compared below are both taken after it.
  RunFor(0.2);
  Card()->Close();
  run(1);
  ASSERT_EQ(times.log_.size(), 15u);
  run(2.2);
  ASSERT_EQ(times.log_.size(), 18u);
  // The fill at index 11 reset the back-off. Without that, the wait after this failed round would
  // not return to 2 s.
  EXPECT_NEAR(times.log_[15].second - times.log_[14].second, 2.0, 0.1);
  EXPECT_EQ(outcome.fail, 1);
}

TEST_F(AdsManagerTest, CappingAndShowRulesRefuseInterstitialsUntilTheyAllow) {
  AdsManager& ads = StartAds();
  ads.AddCondition(std::make_shared<CappingTimeCondition>(AdUnitType::Interstitial, 60, 0));
  int level = 2;
  // The rule asks the callback at each check, so changing the local `level` changes its answer
  // without adding it again.
  auto minLevel = std::make_shared<MinLevelCondition>(3, [&level] { return level; });
  ads.AddCondition(minLevel);
  // Adding the same rule twice keeps one entry, so two rules remain.
  ads.AddCondition(minLevel);
  EXPECT_EQ(ads.Conditions().size(), 2u);

  Outcome outcome;
  level = 5;
  // StartAds already ran half a second, so this is about 58.5 s of the required 60. The level
  // passes, which leaves the capping time as the reason for the refusal.
  RunFor(58);
  ads.ShowInterstitial("inter_exit_dungeon_dragon", 5, outcome.Success(), outcome.Fail());
  EXPECT_EQ(outcome.fail, 1);
  EXPECT_EQ(Card(), nullptr);

  RunFor(3);
  // Now 61.5 s have passed, so the refusal comes from the level alone.
  level = 2;
  ads.ShowInterstitial("inter_exit_dungeon_dragon", 2, outcome.Success(), outcome.Fail());
  EXPECT_EQ(outcome.fail, 2);
  level = 5;
  ads.ShowInterstitial("inter_exit_dungeon_dragon", 5, outcome.Success(), outcome.Fail());
  ASSERT_NE(Card(), nullptr);
  RunFor(0.5);
  Card()->Close();
  RunFor(0.2);
  EXPECT_EQ(outcome.success, 1);

  // The clock starts again at the close, and stands still while a rewarded ad is on screen.
  ads.ShowRewardedVideo("gem_shop_pack", 5, {}, {});
  // Longer than the 60 s cap on purpose. The interstitial is still refused, and the count read
  // after the close shows that these 70 s were not added.
  RunFor(70);
  ads.ShowInterstitial("inter_exit_dungeon_dragon", 5, outcome.Success(), outcome.Fail());
  EXPECT_EQ(outcome.fail, 3);
  Card()->Close();
  RunFor(0.2);
  // Holds the short stretches before and after the rewarded ad, about 0.4 s in total.
  EXPECT_LT(Capping().Counted(AdUnitType::Interstitial), 1);
  RunFor(61);
  ads.ShowInterstitial("inter_exit_dungeon_dragon", 5, outcome.Success(), outcome.Fail());
  EXPECT_NE(Card(), nullptr);
  EXPECT_EQ(outcome.fail, 3);
}

TEST_F(AdsManagerTest, AppOpenAdsWaitForABackgroundAndACooldownAfterARewardedAd) {
  AdsManager& ads = StartAds();
  ads.AddCondition(
      std::make_shared<CrossFormatCooldownCondition>(AdUnitType::AppOpen, AdUnitType::RewardedVideo, 10));
  Outcome outcome;
  // No rewarded ad has been shown yet, so the cooldown cannot be the reason; the game has not been
  // to the background.
  ads.ShowAppOpenAds("main", outcome.Success(), outcome.Fail());
  EXPECT_EQ(outcome.fail, 1);

  engine::World::NotifyPause(true);
  engine::World::NotifyPause(false);
  ads.ShowRewardedVideo("pet_summon_ads", 1, {}, {});
  RunFor(0.5);
  Card()->Close();
  // The show comes 4 s after the close and the next one 11 s after it, on either side of the 10 s
  // cooldown.
  RunFor(4);
  ads.ShowAppOpenAds("main", outcome.Success(), outcome.Fail());
  EXPECT_EQ(outcome.fail, 2);
  RunFor(7);
  ads.ShowAppOpenAds("main", outcome.Success(), outcome.Fail());
  ASSERT_NE(Card(), nullptr);
  EXPECT_EQ(Card()->Kind(), engine::AdCardKind::AppOpen);
  Card()->Close();
  RunFor(0.2);
  EXPECT_EQ(outcome.success, 1);
}

TEST_F(AdsManagerTest, RemoveFlagsSucceedAtOnceAndLeaveRewardedAdsAlone) {
  // Written to storage before the manager is built, so the flag is in place from the start.
  Korvex::Core::LocalStorageUtils::SetBoolean("remove_inter", true);
  AdsManager& ads = StartAds();
  Outcome outcome;
  EXPECT_FALSE(ads.IsInterstitialAvailable("inter_done_dungeon_zombie"));
  ads.ShowInterstitial("inter_done_dungeon_zombie", 4, outcome.Success(), outcome.Fail());
  // A removed interstitial reports success inside the call, so the caller's flow goes on as if the
  // ad had been watched.
  EXPECT_EQ(outcome.success, 1);
  EXPECT_EQ(Card(), nullptr);
  EXPECT_TRUE(ads.IsRewardedVideoAvailable("mining_drill_ads"));
  EXPECT_TRUE(ads.IsAppOpenAdAvailable("main"));

  // Turning everything off hides the banners at once, and a later close restores none.
  ASSERT_FALSE(ads.ActiveBanners().empty());
  // Setting the value reaches the manager through the setting itself: the active banners are gone
  // before a frame runs.
  Korvex::Core::RemoveAdsSetting::Instance().IsRemoveAllAds.SetValue(true);
  EXPECT_TRUE(ads.ActiveBanners().empty());
  RunFor(0.2);
  EXPECT_EQ(engine::BannerStrip::ShownOwner(), nullptr);
  ads.ShowRewardedVideo("mining_drill_ads", 4, outcome.Success(), outcome.Fail());
  ASSERT_NE(Card(), nullptr);
  // Past the 3 s countdown, so the reward raises the success count from 1 to 2 even with all ads
  // removed.
  RunFor(3.5);
  Card()->Close();
  RunFor(0.2);
  EXPECT_EQ(outcome.success, 2);
  EXPECT_EQ(engine::BannerStrip::ShownOwner(), nullptr);
}

TEST_F(AdsManagerTest, BannersShowWhenTheyLoadAndStepAsideForFullScreenAds) {
  AdsManager& ads = StartAds(nullptr, 0);
  // Asked before the start: remembered once, shown once the network has started.
  ads.ShowBanner("main");
  ads.ShowBanner("main");
  ads.ShowBanner("shop");
  ads.HideBanner("shop");
  RunFor(0.5);
  // Events() hands over what was recorded since its last call, so the lines are kept here for both
  // counts.
  const auto requests = EventsNamed(Events(), "ads_request");
  auto askedFor = [&](std::string_view where) {
    return std::count_if(requests.begin(), requests.end(), [&](const std::string& line) {
      // The closing quote is part of the search, so a longer placement name that starts the same
      // does not match.
      return line.find("\"placement\":\"" + std::string(where) + "\"") != std::string::npos;
    });
  };
  EXPECT_EQ(askedFor("main"), 1);
  // Hiding a banner before the start also cancels the remembered request, so nothing is loaded for
  // it.
  EXPECT_EQ(askedFor("shop"), 0);
  // The banner shows by itself at the placement that loaded it.
  EXPECT_EQ(ads.ActiveBanners(), (std::set<std::string>{"default"}));
  EXPECT_NE(engine::BannerStrip::ShownOwner(), nullptr);

  ads.ShowInterstitial("inter_exit_dungeon_zombie", 4, {}, {});
  RunFor(0.1);
  EXPECT_EQ(engine::BannerStrip::ShownOwner(), nullptr);
  Card()->Close();
  RunFor(0.1);
  EXPECT_NE(engine::BannerStrip::ShownOwner(), nullptr);

  // A rule that refuses banners hides the active ones at once.
  ads.AddCondition(std::make_shared<HideBannerFromRemote>([] { return true; }));
  // Adding the rule is enough to have the banners checked again; no show or hide call is needed.
  EXPECT_TRUE(ads.ActiveBanners().empty());
  RunFor(0.1);
  EXPECT_EQ(engine::BannerStrip::ShownOwner(), nullptr);
}

TEST_F(AdsManagerTest, TheClickRateIsConvertedWithSaturationAndReachesTheNativeLayersClamped) {
  AdsManager& ads = StartAds();
  struct Case {
    float fraction;
    int stored;
    int handed;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The fraction times 100 is stored as it is and clamped to 0..100 when handed on: 1.5 is stored
  // as 150 and handed as 100, -0.05 as -5 and 0. NaN gives 0, and 1e12 stops at the largest int,
  // since converting an out-of-range float to int is undefined in C++.
  for (Case c : {Case{0.3f, 30, 30}, Case{1.5f, 150, 100}, Case{-0.05f, -5, 0}, Case{nan, 0, 0},
                 Case{1e12f, std::numeric_limits<int>::max(), 100}}) {
    ads.UpdateNativeCtaClickRate(c.fraction);
    EXPECT_EQ(ads.nativeCtaClickRate, c.stored) << c.fraction;
    EXPECT_EQ(engine::LocalNativeBanner::Instance().CtaClickRate(), c.handed) << c.fraction;
    EXPECT_EQ(engine::LocalNativeFullscreen::Instance().CtaClickRate(), c.handed) << c.fraction;
  }
}

TEST_F(AdsManagerTest, QuittingWithAnAdOnScreenDropsEveryWaitingAnswer) {
  AdsManager& ads = StartAds();
  Outcome outcome;
  ads.ShowRewardedVideo("pet_summon_ads", 1, outcome.Success(), outcome.Fail());
  // A failed interstitial load leaves a retry waiting as well.
  LocalAds::SetFill(engine::AdFill::NoFill);
  ads.LoadAd(AdUnitType::Banner, "other");
  // One second in, the rewarded countdown is still running, so its answer is pending when the game
  // quits.
  RunFor(1);
  ASSERT_NE(Card(), nullptr);

  engine::World::NotifyQuit();
  // Both queues must be empty as soon as NotifyQuit returns, before another frame could run what
  // they held.
  EXPECT_EQ(engine::ServiceQueue::Pending(), 0u);
  EXPECT_EQ(MainThreadDispatcher::Pending(), 0u);
  engine::World::DestroyAll();
  // 240 frames are 4 s, longer than the 3 s countdown and the first 2 s retry, so a wait that
  // survived the quit would have fired.
  Frames(240);
  EXPECT_EQ(outcome.success, 0);
  EXPECT_EQ(outcome.fail, 0);
  // Still zero after the frames, so no late call created a helper object again.
  EXPECT_EQ(engine::World::ObjectCount(), 0u);
}

TEST_F(AdsManagerTest, TheNetworkOrderIsCleanedAndTheFirstNetworkOfAProviderServes) {
  KorvexAdsConfig config;
  // None and the second Max are dropped and the order of the rest is kept, giving Max, Admob.
  config.mediationPriority = {MediationProvider::None, MediationProvider::Max, MediationProvider::Admob,
                              MediationProvider::Max};
  MainThreadDispatcher::InstallRunner();
  engine::World::BeginBuild();
  engine::Object& root = engine::Object::Create("KorvexSDK");
  auto& first = engine::Object::Create("first", &root).Add<AdmobNetwork>();
  engine::Object::Create("second", &root).Add<AdmobNetwork>();
  AdsManager& ads = root.Add<AdsManager>();
  // Set before EndBuild, because set-up runs once the whole tree is built and reads the
  // configuration then.
  ads.configOverride = &config;
  engine::World::EndBuild(nullptr);
  EXPECT_EQ(ads.mediationPriority,
            (std::vector<MediationProvider>{MediationProvider::Max, MediationProvider::Admob}));
  auto networks = ads.Networks();
  // Two Admob networks give one entry, the first in the tree, and Max has no network here to list.
  ASSERT_EQ(networks.size(), 1u);
  EXPECT_EQ(networks[0].second, &first);
}
