/*
 * Takes the native full-screen format from its first load to its close against a fake page layer,
 * then checks that the placeholder formats stay inert. The fake records what the format asks for
 * and keeps the callback of each unit, so the test can answer for the network from a second
 * thread. The format acts on those answers when the main-thread queue is drained, which is why
 * ProcessQueue stands between an answer and the check of its effect.
 */
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/native_fullscreen_client.h"
#include "sdk/admob_native_fullscreen_ad.h"
#include "sdk/ads_event.h"
#include "sdk/full_screen_native_ad_manager.h"
#include "sdk/main_thread_dispatcher.h"
#include "tests/sdk/ads_fixture.h"

using namespace Korvex::SDK;
using Korvex::SDK::tests::AdsTest;

namespace {
// A native page layer whose readiness the test sets, calling back from a thread of its own.
class FakePageLayer final : public engine::NativeFullscreenClient {
 public:
  // Registration goes through a static call and hands over a raw pointer, so the destructor has to
  // put the local client back before this object is gone.
  FakePageLayer() { engine::NativeFullscreenClient::Install(this); }
  ~FakePageLayer() override { engine::NativeFullscreenClient::InstallLocal(); }

  void LoadAd(const std::string& unitId,
              std::shared_ptr<engine::NativeFullscreenCallback> callback) override {
    // A second load of the same unit replaces its callback, so Call answers the latest request.
    callbacks[unitId] = callback;
    loads.push_back(unitId);
  }
  // Readiness comes from the set alone: calling OnAdLoaded does not make a unit ready, the test
  // has to insert it too.
  bool IsAdLoaded(const std::string& unitId) const override { return ready.count(unitId) > 0; }
  void ShowAd(const std::string& unitId) override { shows.push_back(unitId); }
  void HideAd() override { ++hides; }
  void SetCtaClickRate(int) override {}

  template <typename F>
  void Call(const std::string& unit, F call) {
    // Throws when the unit was never loaded, so a missing request shows up here. The join means
    // the callback has returned before the test goes on, and one drain of the queue is then
    // predictable.
    auto callback = callbacks.at(unit);
    std::thread([callback, call] { call(*callback); }).join();
  }

  std::map<std::string, std::shared_ptr<engine::NativeFullscreenCallback>> callbacks;
  std::set<std::string> ready;
  std::vector<std::string> loads, shows;
  int hides = 0;
};

AdUnitConfig Pages() {
  AdUnitConfig config;
  config.enableWaterfallFloor = true;
  config.defaultIdAndroid_High = "page-high";
  config.defaultIdAndroid_Medium = "page-medium";
  config.defaultIdAndroid_All = "page-all";
  return config;
}
}  // namespace

class NativeFullscreenTest : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    MainThreadDispatcher::InstallRunner();
  }
  // Built with the fixture, before SetUp runs, so the fake is already the client when a test
  // creates its format.
  FakePageLayer layer;
};

TEST_F(NativeFullscreenTest, TheBestReadyFloorShowsAndItsDisplayIsAnnouncedWithoutTheLayer) {
  // With no page open, a forced close must not reach the layer.
  FullScreenNativeAdManager::Instance()->ForceCloseAd();
  EXPECT_EQ(layer.hides, 0);
  AdmobNativeFullscreenAd format(Pages());
  std::vector<std::string> events;
  format.OnAdDisplayed().Add([&](const std::string& w) { events.push_back("displayed " + w); });
  format.OnAdDisplayFailed().Add(
      [&](const std::string& w, const std::string&) { events.push_back("failed " + w); });
  format.OnAdClosed().Add([&](const std::string& w) { events.push_back("closed " + w); });
  format.OnAdLoaded().Add([&](const std::string& w) { events.push_back("loaded " + w); });

  // Nothing ready: failure without an event, and a load.
  int success = 0, fail = 0;
  format.Show(
      "native_menu", [&] { ++success; }, [&] { ++fail; });
  // The failure callback has run by the time Show returns, with no drain of the queue.
  EXPECT_EQ(fail, 1);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(layer.loads, std::vector<std::string>{"page-high"});

  // The load fails on High, falls to Medium, which loads (answers from another thread).
  layer.Call("page-high", [](engine::NativeFullscreenCallback& c) { c.OnAdFailedToLoad("no fill"); });
  MainThreadDispatcher::ProcessQueue();
  EXPECT_EQ(layer.loads.back(), "page-medium");
  // Show looks for a ready unit, so the set is filled before the load is announced.
  layer.ready.insert("page-medium");
  layer.Call("page-medium", [](engine::NativeFullscreenCallback& c) { c.OnAdLoaded(); });
  MainThreadDispatcher::ProcessQueue();
  EXPECT_EQ(events, std::vector<std::string>{"loaded native_menu"});

  events.clear();
  format.Show(
      "native_menu", [&] { ++success; }, [&] { ++fail; });
  EXPECT_EQ(layer.shows, std::vector<std::string>{"page-medium"});
  // The fake sends no display callback. The format queues the announcement itself, so nothing is
  // heard until the next drain.
  EXPECT_TRUE(events.empty());
  MainThreadDispatcher::ProcessQueue();
  EXPECT_EQ(events, std::vector<std::string>{"displayed native_menu"});

  // Paid and closed carry the placement of the latest show, read when they run.
  std::vector<AdImpressionData> paid;
  AdsEvent::OnImpressionDataReady().Add([&](const AdImpressionData& d) { paid.push_back(d); });
  // The unit is still in the ready set, so this shows again without a load and changes the
  // placement to settings_page. Empty callbacks are allowed.
  format.Show("settings_page", {}, {});
  layer.Call("page-medium", [](engine::NativeFullscreenCallback& c) {
    c.OnAdPaid(0.5);
    c.OnAdClosed();
  });
  // Three drains leave room for work that a queued handler posts in its turn.
  for (int i = 0; i < 3; ++i) MainThreadDispatcher::ProcessQueue();
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(paid[0].InstanceName, "settings_page");
  EXPECT_EQ(paid[0].AdFormat, "NativeFullscreen");
  EXPECT_EQ(*paid[0].Revenue, 0.5);
  EXPECT_EQ(events.back(), "closed settings_page");
  // The first show that reached the layer carried a success callback, and displaying the page did
  // not run it.
  EXPECT_EQ(success, 0);
  format.Hide();
  EXPECT_EQ(layer.hides, 1);
}

TEST(PlaceholderFormatTest, APlaceholderNeverHasAnAdAndCallsNothingBack) {
  DummyAppOpenAd appOpen;
  DummyNativeFullscreenAd native;
  int calls = 0;
  appOpen.LoadAll();
  appOpen.Load("main");
  EXPECT_FALSE(appOpen.IsAvailable("main"));
  appOpen.Show(
      "main", [&] { ++calls; }, [&] { ++calls; });
  native.Show(
      "main", [&] { ++calls; }, [&] { ++calls; });
  native.Hide();
  EXPECT_FALSE(native.IsAvailable("main"));
  // Not even the failure callback runs, so a caller that waits for one of the two outcomes would
  // wait forever.
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(appOpen.AdType(), AdUnitType::Banner);
}
