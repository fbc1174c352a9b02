/*
 * Checks how banner requests are routed to a standard banner client or to a native layer, and how
 * the answers come back as events. Both back ends are fakes that record requests and answer only
 * when a test tells them to, so loading, showing and closing can be examined one step at a time.
 * Answers pass through the main-thread queue, and a test has to call Pump before it looks at their
 * effects. The last tests cover the click rate passed to the native layer and an ads manager that
 * runs without native layers.
 */
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/local_ads.h"
#include "platform/services/native_banner_client.h"
#include "platform/services/native_fullscreen_client.h"
#include "sdk/admob_banner_dispatcher.h"
#include "sdk/ads_event.h"
#include "sdk/main_thread_dispatcher.h"
#include "tests/sdk/ads_fake_client.h"
#include "tests/sdk/ads_manager_fixture.h"

using namespace Korvex::SDK;
using Korvex::SDK::tests::AdsManagerTest;
using Korvex::SDK::tests::AdsTest;
using Korvex::SDK::tests::FakeAdsClient;

namespace {
// A native banner layer that calls back only when the test says so, from a thread of its own.
class FakeNativeLayer final : public engine::NativeBannerClient {
 public:
  // Installing from the constructor means that declaring the object is enough to route native
  // calls here. The destructor puts the local client back, so no pointer to a destroyed fake stays
  // installed.
  FakeNativeLayer() { engine::NativeBannerClient::Install(this); }
  ~FakeNativeLayer() override { engine::NativeBannerClient::InstallLocal(); }

  void LoadAd(const std::string& unitId, std::shared_ptr<engine::NativeBannerCallback> callback) override {
    // Nothing is answered here. The callback is kept so that the test can fire it later, from the
    // thread it chooses.
    loads.emplace_back(unitId, callback);
  }
  void ShowAd(bool collapsibleTop, std::shared_ptr<engine::NativeBannerCallback> callback) override {
    shows.emplace_back(collapsibleTop, callback);
  }
  void HideAd() override { ++hides; }
  void SetCtaClickRate(int percent) override { rate = percent; }

  // Runs `call` on another thread and waits for it.
  template <typename F>
  static void FromAnotherThread(F call) {
    // Joining at once makes the callback finish before the test goes on. What is still missing
    // afterwards is therefore waiting in the queue, not in a race.
    std::thread(call).join();
  }

  std::vector<std::pair<std::string, std::shared_ptr<engine::NativeBannerCallback>>> loads;
  std::vector<std::pair<bool, std::shared_ptr<engine::NativeBannerCallback>>> shows;
  int hides = 0;
  // Starts outside the range 0 to 100, so a rate that was never passed on can't be mistaken for a
  // clamped one.
  int rate = -1;
};

// One placement per route: "top" leaves its format unset and goes to the standard client, while
// "native" asks for the overlay. Each has its own unit id, so the id recorded by a fake tells
// which placement reached it.
AdUnitConfig Banners() {
  AdUnitConfig config;
  config.useMultiAdUnitIds = true;
  config.defaultIdAndroid_All = "banner-default";
  AdPlacementIds top;
  top.where = "top";
  top.idAll = "banner-top";
  top.collapsible = CollapsibleBannerPlacement::Top;
  AdPlacementIds native;
  native.where = "native";
  native.idAll = "banner-native";
  native.bannerFormat = BannerFormatType::NativeOverlay;
  native.collapsible = CollapsibleBannerPlacement::Top;
  config.placementsAndroid = {top, native};
  return config;
}
}  // namespace

class BannerTest : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    MainThreadDispatcher::InstallRunner();
  }
  // A queued action may queue another one while it runs; the extra rounds let such follow-ups run
  // as well.
  static void Pump() {
    for (int i = 0; i < 3; ++i) MainThreadDispatcher::ProcessQueue();
  }
  FakeAdsClient client;
  FakeNativeLayer layer;
};

TEST_F(BannerTest, EachPlacementIsServedByTheBannerItsFormatNames) {
  AdmobBannerDispatcher banner(Banners());
  banner.LoadAll();
  Pump();
  // Two placements but a single standard view: the other request must have gone to the native
  // layer and not to both.
  ASSERT_EQ(client.banners.size(), 1u);
  EXPECT_EQ(client.banners[0]->UnitId(), "banner-top");
  EXPECT_EQ(client.banners[0]->Position(), engine::AdPosition::Top);
  // Loading alone must not put a banner on screen.
  EXPECT_FALSE(client.banners[0]->visible);
  ASSERT_EQ(layer.loads.size(), 1u);
  EXPECT_EQ(layer.loads[0].first, "banner-native");

  // A collapsible request carries its side and a fresh request id.
  const engine::AdRequest& request = client.banners[0]->requests.at(0);
  ASSERT_EQ(request.extras.size(), 2u);
  EXPECT_EQ(request.extras[0], (std::pair<std::string, std::string>{"collapsible", "top"}));
  EXPECT_EQ(request.extras[1].first, "collapsible_request_id");
  EXPECT_EQ(request.extras[1].second.size(), 36u);
  // A second request is built only to compare its id with the first. Equal ids would mean that the
  // id is not made anew for each request.
  EXPECT_NE(AdmobBannerAd::RequestFor(AdUnitIdEntry{AdUnitType::Banner, "", "", 0,
                                                    BannerFormatType::StandardBanner, BannerSize::Banner,
                                                    CollapsibleBannerPlacement::Bottom, EcpmFloor::All})
                .extras[1]
                .second,
            request.extras[1].second);
  // An entry that isn't collapsible carries neither the side nor the request id.
  EXPECT_TRUE(AdmobBannerAd::RequestFor(AdUnitIdEntry{}).extras.empty());
  EXPECT_EQ(AdmobBannerAd::SizeOf(BannerSize::Large), (engine::AdSize{320, 100, false}));
  EXPECT_EQ(AdmobBannerAd::PositionOf(CollapsibleBannerPlacement::None), engine::AdPosition::Bottom);
}

TEST_F(BannerTest, AStandardBannerShowsOnceLoadedHidesAndRestoresWithoutANewRequest) {
  AdmobBannerDispatcher banner(Banners());
  std::vector<std::string> displayed;
  banner.OnAdDisplayed().Add([&](const std::string& where) { displayed.push_back(where); });
  banner.Show("top");
  // A second show while the first load is still running must not create another view.
  banner.Show("top");
  Pump();
  ASSERT_EQ(client.banners.size(), 1u);
  auto view = client.banners[0];
  EXPECT_TRUE(displayed.empty());
  view->OnLoaded();
  Pump();
  EXPECT_TRUE(banner.IsAvailable("top"));
  // The early shows are not remembered: once loaded, the banner stays hidden until Show is called
  // again.
  EXPECT_FALSE(view->visible);
  banner.Show("top");
  Pump();
  EXPECT_TRUE(view->visible);
  banner.Hide("top");
  Pump();
  EXPECT_FALSE(view->visible);
  banner.Restore("top");
  Pump();
  EXPECT_TRUE(view->visible);
  EXPECT_EQ(client.banners.size(), 1u);
  // One entry comes from the Show after loading and one from Restore. The two shows before the
  // load raised nothing.
  EXPECT_EQ(displayed, (std::vector<std::string>{"top", "top"}));

  // A failed load drops the view and waits for the back-off.
  banner.Load("top");
  Pump();
  client.banners.back()->OnLoadFailed(engine::AdError{"no fill"});
  Pump();
  EXPECT_FALSE(banner.IsAvailable("top"));
  EXPECT_TRUE(client.banners.back()->destroyed);
}

TEST_F(BannerTest, TheNativeBannerAnswersFromAnotherThreadShowsOnceAndIsSwappedWhenClosed) {
  AdmobBannerDispatcher banner(Banners());
  std::vector<std::string> events;
  const std::thread::id main = std::this_thread::get_id();
  bool offMain = false;
  auto note = [&](std::string line) {
    // Notes whether a listener ran off the test's own thread. The event list has no lock, so
    // listeners have to arrive on this thread.
    if (std::this_thread::get_id() != main) offMain = true;
    events.push_back(std::move(line));
  };
  banner.OnAdLoaded().Add([&](const std::string& w) { note("loaded " + w); });
  banner.OnAdDisplayed().Add([&](const std::string& w) { note("displayed " + w); });
  banner.OnAdClosed().Add([&](const std::string& w) { note("closed " + w); });
  banner.NativeBanner().OnCollapsedNativeBanner().Add([&](const std::string& w) { note("collapsed " + w); });
  std::vector<std::pair<std::string, std::string>> swaps;
  AdsEvent::OnBannerSwap().Add([&](const std::string& a, const std::string& b) { swaps.emplace_back(a, b); });

  banner.Load("native");
  ASSERT_EQ(layer.loads.size(), 1u);
  auto callback = layer.loads[0].second;
  FakeNativeLayer::FromAnotherThread([callback] { callback->OnLoaded(); });
  // The layer has already answered, but on another thread. Listeners hear of it only when the
  // queue is processed.
  EXPECT_TRUE(events.empty());
  Pump();
  EXPECT_EQ(events, std::vector<std::string>{"loaded native"});

  banner.Show("native");
  ASSERT_EQ(layer.shows.size(), 1u);
  EXPECT_TRUE(layer.shows[0].first);
  // Load and show share one callback object, so later display and close answers reach the same
  // receiver as the load did.
  EXPECT_EQ(layer.shows[0].second, callback);
  // Shown once per load: a second show asks for a new load, which the first still blocks.
  banner.Show("native");
  EXPECT_EQ(layer.shows.size(), 1u);

  // The standard banner of "top" is loaded, so it takes the closed native banner's place.
  banner.Load("top");
  Pump();
  client.banners[0]->OnLoaded();
  Pump();
  // Drops the load notices, so that the comparison below holds only what the close sets off.
  events.clear();
  FakeNativeLayer::FromAnotherThread([callback] {
    callback->OnDisplayed();
    callback->OnPaid(0.02);
    callback->OnClosed();
  });
  Pump();
  // The order matters: the native banner is reported closed and collapsed before its replacement
  // is reported as displayed. The paid answer adds no line, as none of these listeners follows it.
  EXPECT_EQ(events, (std::vector<std::string>{"displayed native", "closed native", "collapsed native",
                                              "displayed top"}));
  // The swap names the banner that left first and the one that took over second.
  EXPECT_EQ(swaps, (std::vector<std::pair<std::string, std::string>>{{"native", "top"}}));
  EXPECT_FALSE(offMain);
  // Two loads in all: the first one and a single further request by the time the ad has been
  // closed.
  EXPECT_EQ(layer.loads.size(), 2u);
}

TEST(NativeAdConfigBridgeTest, TheRateIsClampedAndAMissingLayerSkipsOnlyItself) {
  FakeNativeLayer layer;
  // Percentages outside 0 to 100 are moved to the nearer end: 150 becomes 100 and -5 becomes 0.
  NativeAdConfigBridge::SetGlobalCtaClickRate(150);
  EXPECT_EQ(layer.rate, 100);
  NativeAdConfigBridge::SetGlobalCtaClickRate(-5);
  EXPECT_EQ(layer.rate, 0);
  // With the full-screen client gone, the banner layer must still receive the new rate.
  engine::NativeFullscreenClient::Install(nullptr);
  NativeAdConfigBridge::SetGlobalCtaClickRate(42);
  EXPECT_EQ(layer.rate, 42);
}

class NativeLayerAbsentTest : public AdsManagerTest {};

TEST_F(NativeLayerAbsentTest, WithoutNativeLayersOnlyTheNativeFormatsAreUnavailable) {
  engine::NativeBannerClient::Install(nullptr);
  engine::NativeFullscreenClient::Install(nullptr);
  // A copy, so that the changes below don't alter the shared instance.
  KorvexAdsConfig config = *KorvexAdsConfig::Instance();
  // Makes the overlay the default banner format, which is why "main" has no banner once the layer
  // is absent. The native unit gets an id in the next line, so a missing id can't be the reason
  // for its refusal.
  config.admob.units.banner.defaultBannerFormat = BannerFormatType::NativeOverlay;
  config.admob.units.nativeAd.defaultIdAndroid_All = "native-page";
  AdsManager& ads = StartAds(&config);
  ASSERT_TRUE(ads.IsInitialized());
  EXPECT_TRUE(ads.IsRewardedVideoAvailable("pet_summon_ads"));
  EXPECT_TRUE(ads.IsInterstitialAvailable("inter_exit_dungeon_dragon"));
  EXPECT_FALSE(ads.IsBannerAvailable("main"));
  EXPECT_FALSE(ads.IsNativeAdAvailable("native_menu"));
  Outcome outcome;
  ads.ShowNativeAd("native_menu", outcome.Success(), outcome.Fail());
  // The refusal reaches the caller through the fail callback, exactly once.
  EXPECT_EQ(outcome.fail, 1);
}
