/*
 * Checks that the SDK root built in the loading scene outlives that scene and can still serve a
 * rewarded ad to its end. A probe created after the root reads the safe area in its own Awake,
 * which shows whether the banner's space was already taken by then.
 */
#include "platform/canvas/screen.h"
#include "platform/services/banner_strip.h"
#include "sdk/korvex_sdk_root.h"
#include "tests/sdk/ads_manager_fixture.h"

using namespace Korvex::SDK;
using Korvex::SDK::tests::AdsManagerTest;

namespace {
// What a panel fitted to the safe area in its set-up would see.
class SafeAreaProbe : public engine::Component {
 public:
  // Static, so the value can be read without finding the probe.
  static inline float seenBottom = 0;

 protected:
  void Awake() override { seenBottom = engine::Screen::SafeArea().YMax(); }
};
}  // namespace

TEST_F(AdsManagerTest, TheLoadingScenesRootCarriesTheAdsThroughSceneLoads) {
  engine::World::RegisterScene("Loading", [] {
    BuildKorvexSdkRoot();
    engine::Object::Create("LoadingScreen").Add<SafeAreaProbe>();
  });
  engine::World::RegisterScene("Main", [] { engine::Object::Create("MainScreen"); });
  engine::World::LoadSceneNow("Loading");
  // Read before any frame has run: the strip must be reserved while the scene is being built.
  EXPECT_FLOAT_EQ(SafeAreaProbe::seenBottom, 1920 - engine::BannerStrip::PixelHeight());
  Frames(30);
  engine::World::LoadScene("Main");
  Frames(2);

  // A second build returns the root that already exists, hence the single AdsManager below.
  engine::Object& root = BuildKorvexSdkRoot();
  EXPECT_EQ(root.GetScene(), &engine::World::PersistentScene());
  EXPECT_EQ(AdsManager::Instance(), root.Get<AdsManager>());
  EXPECT_EQ(TimerHelper::Instance(), root.Get<TimerHelper>());
  EXPECT_EQ(engine::World::FindAll<AdsManager>().size(), 1u);
  EXPECT_TRUE(MainThreadDispatcher::IsRunnerInstalled());

  AdsManager& ads = *AdsManager::Instance();
  ASSERT_TRUE(ads.IsInitialized());
  Outcome outcome;
  ads.ShowRewardedVideo("key_dungeon_zombie", 4, outcome.Success(), outcome.Fail());
  RunFor(3.2);
  Card()->Close();
  RunFor(0.2);
  EXPECT_EQ(outcome.success, 1);
  EXPECT_EQ(outcome.fail, 0);
}
