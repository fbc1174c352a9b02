/*
 * Tests the interstitial, rewarded and app-open formats and the network that owns them, over a
 * fake client that holds each load until the test answers it. A typical test loads a placement,
 * answers, shows the ad, raises its events by hand and pumps the dispatcher, because events from a
 * shown ad take effect at a pump. Retry waits need frames, while ad age needs just the clock. The
 * fixture installs the dispatcher's runner first, since installing it discards callbacks that are
 * already queued.
 */
#include <string>
#include <vector>

#include "sdk/admob_full_screen_ad.h"
#include "sdk/admob_network.h"
#include "sdk/ads_event.h"
#include "sdk/korvex_ads_config.h"
#include "sdk/main_thread_dispatcher.h"
#include "tests/sdk/ads_fake_client.h"
#include "tests/sdk/ads_fixture.h"

using namespace Korvex::SDK;
using Korvex::SDK::tests::AdsTest;
using Korvex::SDK::tests::FakeAdsClient;

namespace {
AdUnitConfig Waterfall(std::string high, std::string medium, std::string all) {
  AdUnitConfig config;
  config.enableWaterfallFloor = true;
  config.defaultIdAndroid_High = std::move(high);
  config.defaultIdAndroid_Medium = std::move(medium);
  config.defaultIdAndroid_All = std::move(all);
  return config;
}

// The events a format raised, in order, as "event where [error]".
struct EventLog {
  std::vector<std::string> lines;
  // The handlers capture `this`, so the log must stay at the same address for as long as the
  // format may raise events.
  void Watch(IAdFormat& format) {
    format.OnAdLoaded().Add([this](const std::string& w) { lines.push_back("loaded " + w); });
    format.OnAdLoadFailed().Add([this](const std::string& w, const std::string& e) {
      lines.push_back("load failed " + w + " " + e);
    });
    format.OnAdDisplayed().Add([this](const std::string& w) { lines.push_back("displayed " + w); });
    format.OnAdDisplayFailed().Add([this](const std::string& w, const std::string& e) {
      lines.push_back("display failed " + w + " " + e);
    });
    format.OnAdClosed().Add([this](const std::string& w) { lines.push_back("closed " + w); });
  }
};
}  // namespace

class FormatsTest : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    MainThreadDispatcher::InstallRunner();
  }
  FakeAdsClient client;
};

TEST_F(FormatsTest, TheWaterfallFallsThroughDistinctUnitsThenBacksOffAndASuccessResetsIt) {
  AdmobInterstitialAd format(Waterfall("shared", "shared", "all"));
  EventLog events;
  events.Watch(format);
  format.Load("inter_exit_dungeon_dragon");
  // A second load for a placement that is already waiting adds no request, so one unit is listed
  // below.
  format.Load("inter_exit_dungeon_dragon");
  ASSERT_EQ(client.WaitingUnits(), std::vector<std::string>{"shared"});
  client.Answer("no fill");
  // Medium shares High's unit and is passed over.
  ASSERT_EQ(client.WaitingUnits(), std::vector<std::string>{"all"});
  client.Answer("no fill");
  EXPECT_EQ(events.lines, (std::vector<std::string>{"load failed inter_exit_dungeon_dragon no fill",
                                                    "load failed inter_exit_dungeon_dragon no fill"}));
  // Two units failed but the count is 1: an attempt is a whole pass through the floors, not a
  // single request.
  EXPECT_EQ(format.WaterfallAttempts("inter_exit_dungeon_dragon"), 1);
  // The first wait is 2 s. Checking at 1.9 s and again at 2.1 s pins it from both sides.
  RunFor(1.9);
  EXPECT_TRUE(client.loads.empty());
  RunFor(0.2);
  ASSERT_EQ(client.WaitingUnits(), std::vector<std::string>{"shared"});

  // The next whole failure waits 4 s; a success brings the next wait back to 2 s.
  client.Answer("no fill");
  // Shared and then all fail again, which completes the second pass and raises the wait to 4 s.
  client.Answer("no fill");
  RunFor(3.9);
  EXPECT_TRUE(client.loads.empty());
  RunFor(0.2);
  ASSERT_EQ(client.loads.size(), 1u);
  client.Answer();
  EXPECT_EQ(format.WaterfallAttempts("inter_exit_dungeon_dragon"), 0);
  EXPECT_EQ(BaseAdFormat::RetryDelay(1), 2);
  // The wait doubles with each attempt (2, 4, 8 and so on) up to 64 s at the sixth; attempt 40
  // shows that it stays there and does not overflow.
  EXPECT_EQ(BaseAdFormat::RetryDelay(6), 64);
  EXPECT_EQ(BaseAdFormat::RetryDelay(40), 64);
  EXPECT_EQ(BaseAdFormat::WaterfallKey(""), "default");
  // A placement that was never loaded still has a floor to report, and it is the lowest one.
  EXPECT_EQ(format.FloorOf("never asked"), EcpmFloor::All);
}

TEST_F(FormatsTest, TheHighestLoadedFloorShowsFirstAndEachAdOnlyOnce) {
  AdmobInterstitialAd format(Waterfall("high", "medium", "all"));
  EventLog events;
  events.Watch(format);
  // Loads two floors side by side. They are answered in this order, so ads[0] is the Medium ad and
  // ads[1] the All ad.
  format.LoadByFloor("x", EcpmFloor::Medium);
  format.LoadByFloor("x", EcpmFloor::All);
  client.Answer();
  client.Answer();
  // Drops the two "loaded" lines so that later comparisons see show-time events alone.
  events.lines.clear();

  int success = 0, fail = 0;
  format.Show(
      "x", [&] { ++success; }, [&] { ++fail; });
  EXPECT_TRUE(client.ads[0]->shown);
  format.Show(
      "x", [&] { ++success; }, [&] { ++fail; });
  EXPECT_TRUE(client.ads[1]->shown);
  format.Show(
      "x", [&] { ++success; }, [&] { ++fail; });
  // With no ad left the failure arrives inside Show, without a pump, unlike the failure raised by
  // an ad below.
  EXPECT_EQ(fail, 1);
  EXPECT_EQ(events.lines, std::vector<std::string>{"display failed x not_ready_all_floors"});
  // The missing ad starts a load at once, from the top floor.
  EXPECT_EQ(client.WaitingUnits(), std::vector<std::string>{"high"});

  // Show-time events wait for the dispatcher; a close succeeds after the bookkeeping and reloads.
  client.ads[0]->OnOpened();
  client.ads[0]->OnClosed();
  EXPECT_EQ(success, 0);
  MainThreadDispatcher::ProcessQueue();
  EXPECT_EQ(success, 1);
  EXPECT_TRUE(client.ads[0]->destroyed);
  EXPECT_EQ(events.lines.back(), "closed x");
  // Belongs to the second Show, whose callbacks are still held with ads[1]. The count goes from 1
  // to 2, so the first ad's close did not use them up.
  client.ads[1]->OnFailedToShow(engine::AdError{"broken"});
  MainThreadDispatcher::ProcessQueue();
  EXPECT_EQ(fail, 2);
  EXPECT_EQ(events.lines.back(), "display failed x broken");
}

TEST_F(FormatsTest, ARewardedAdSucceedsWithTheRewardAndFailsOnlyWithoutIt) {
  struct Case {
    const char* name;
    bool reward;
    bool failToShow;
    int success, fail;
  };
  for (Case c :
       {Case{"reward then close", true, false, 1, 0}, Case{"close without reward", false, false, 0, 1},
        Case{"failed to show", false, true, 0, 1}}) {
    AdmobRewardedAd format(Waterfall("", "", "rewarded"));
    format.Load("pet_summon_ads");
    auto ad = client.Answer();
    int success = 0, fail = 0;
    format.Show(
        "pet_summon_ads", [&] { ++success; }, [&] { ++fail; });
    if (c.failToShow) {
      ad->OnFailedToShow(engine::AdError{"gone"});
    } else {
      ad->OnOpened();
      // The reward comes before the close. The format has to remember it, so that the close that
      // follows does not count as a failure.
      if (c.reward) ad->reward();
      ad->OnClosed();
    }
    MainThreadDispatcher::ProcessQueue();
    // A callback queued during one pump runs at the next, so two pumps let the result through if
    // handling an event queues a further step.
    MainThreadDispatcher::ProcessQueue();
    EXPECT_EQ(success, c.success) << c.name;
    EXPECT_EQ(fail, c.fail) << c.name;
    // The client outlives each case's format. A reload left waiting here would be the one that the
    // next case's Answer picks up.
    client.loads.clear();
  }
}

TEST_F(FormatsTest, AnAppOpenAdServesForFourHoursAndARequestForgetsTheAdItReplaces) {
  AdmobAppOpenAd format(Waterfall("", "", "open"));
  format.Load("main");
  auto first = client.Answer();
  EXPECT_TRUE(format.IsAvailable("main"));
  // The limit is 4 x 3600 = 14400 s. The ad is still offered at 14399 s and no longer at exactly
  // 14400 s.
  engine::Clock::Advance(4 * 3600 - 1);
  EXPECT_TRUE(format.IsAvailable("main"));
  engine::Clock::Advance(1);
  EXPECT_FALSE(format.IsAvailable("main"));
  int fail = 0;
  format.Show("main", {}, [&] { ++fail; });
  EXPECT_EQ(fail, 1);
  ASSERT_EQ(client.loads.size(), 1u);
  // The request destroyed the old ad and forgot it: nothing is offered until the answer.
  EXPECT_TRUE(first->destroyed);
  // HoldsAd is asked by ad unit ("open"), whereas IsAvailable is asked by placement ("main").
  EXPECT_FALSE(format.HoldsAd("open"));
  client.Answer();
  EXPECT_TRUE(format.IsAvailable("main"));
}

TEST_F(FormatsTest, RevenueCarriesTheLoadsPlacementAndFloorInSinglePrecision) {
  std::vector<AdImpressionData> paid;
  AdsEvent::OnImpressionDataReady().Add([&](const AdImpressionData& data) { paid.push_back(data); });
  AdUnitConfig config = Waterfall("high", "", "all");
  AdmobInterstitialAd format(config);
  format.Load("inter_exit_dungeon_dragon");
  auto ad = client.Answer();
  // Shown at another placement than the one that loaded it. The ad is found all the same, and its
  // revenue is still reported under the load's placement.
  format.Show("inter_done_dungeon_zombie", {}, {});
  ad->OnPaid(engine::AdValue{123456789, "USD"});
  EXPECT_TRUE(paid.empty());
  MainThreadDispatcher::ProcessQueue();
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(paid[0].AdNetwork, "Admob");
  EXPECT_EQ(paid[0].AdUnit, "high");
  EXPECT_EQ(paid[0].InstanceName, "inter_exit_dungeon_dragon");
  EXPECT_EQ(paid[0].AdFormat, "Interstitial_High");
  // As a float, 123456789 becomes 123456792, because floats of that size are 8 apart. The product
  // therefore differs from 123.456789, and computing it in double would break this equality.
  EXPECT_EQ(*paid[0].Revenue, static_cast<double>(123456789.0f * 0.000001f));
  EXPECT_NE(*paid[0].Revenue, 123.456789);
  EXPECT_EQ(BaseAdFormat::MicrosToAmount(10000), static_cast<double>(0.01f));
}

TEST_F(FormatsTest, TheNetworkStartsOnceConfiguresTheClientAndPreloadsBeforeItReports) {
  KorvexAdsConfig config;
  config.admob.tagForChildDirectedTreatment = ChildDirectedTreatment::Unspecified;
  config.admob.tagForUnderAgeOfConsent = UnderAgeOfConsent::True;
  config.admob.maxAdContentRating = AdContentRating::PG;
  config.admob.testDevices = {"device-1"};
  config.admob.units.rewarded.defaultIdAndroid_All = "rewarded";
  AdmobNetwork& network = engine::Object::Create("network").Add<AdmobNetwork>();
  // The network keeps a pointer to the test's local configuration, so `config` is declared before
  // it and must stay alive while the network uses it.
  network.configOverride = &config;
  int reported = 0;
  bool preloaded = false;
  // Set before Initialize, because the fake client reports back inside that call and a later
  // handler would miss it.
  network.OnInitialized() = [&](IAdNetwork* started) {
    ++reported;
    preloaded = started->RewardedAd() && !client.loads.empty();
  };
  network.Initialize();
  network.Initialize();
  EXPECT_EQ(reported, 1);
  EXPECT_TRUE(preloaded);
  // Unspecified is passed on as no value at all, which is distinct from an explicit false.
  EXPECT_FALSE(client.configuration.tagForChildDirectedTreatment.has_value());
  EXPECT_EQ(client.configuration.tagForUnderAgeOfConsent, true);
  EXPECT_EQ(client.configuration.maxAdContentRating, engine::AdContentRatingLevel::PG);
  EXPECT_EQ(client.configuration.testDeviceIds, std::vector<std::string>{"device-1"});

  AdmobNetwork& unconfigured = engine::Object::Create("other").Add<AdmobNetwork>();
  // Content now points to a folder this test never fills, and the cached configuration is cleared,
  // so a network without an override finds none. The fixture's set-up points content back for the
  // next test.
  engine::Content::Initialize(std::filesystem::temp_directory_path() / "bb-ads-no-content");
  KorvexAdsConfig::ClearCache();
  unconfigured.Initialize();
  EXPECT_FALSE(unconfigured.IsInitialized());
  const auto errors = Logged(engine::LogKind::Error);
  ASSERT_FALSE(errors.empty());
  // The whole message is compared, so changing the logged text means changing this line too.
  EXPECT_EQ(errors.back(), "[Korvex] AdmobNetwork: thiếu KorvexAdsConfig, bỏ qua init.");
}
