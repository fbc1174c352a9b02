/*
 * Checks how configuration values reach the fields the SDK reads, and that the analytics services
 * outlive the scene that placed them. Three layers are written in turn: the code's defaults, the
 * configuration asset at set-up, and the served values once the fetch has succeeded. A failed
 * start or fetch leaves the first two in place and still completes, with false, so that waiting
 * code can go on. Served values and failures are arranged before StartSdk, since the frames it
 * runs may already finish the fetch.
 */
#include "sdk/firebase_remote_config_utils.h"

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/services/attribution_startup.h"
#include "platform/services/banner_strip.h"
#include "platform/services/local_analytics.h"
#include "platform/services/local_attribution.h"
#include "platform/services/local_remote_config.h"
#include "sdk/ads_manager.h"
#include "sdk/analytics_services.h"
#include "sdk/apps_flyer_utils.h"
#include "sdk/korvex_analytics.h"
#include "sdk/korvex_sdk_config.h"
#include "sdk/korvex_sdk_root.h"
#include "tests/sdk/analytics_fixture.h"

namespace Korvex::SDK::tests {
namespace {

using engine::LogKind;

class AnalyticsRemoteConfig : public AnalyticsTest {
 protected:
  // Builds the SDK root with the analytics services as the loading scene does; `setUp` sees the remote
  // configuration before its set-up runs. Then runs `frames` frames.
  FirebaseRemoteConfigUtils& StartSdk(int frames) {
    // Until EndBuild the components exist but are not set up. The override and the listener have
    // to be placed in this gap, because set-up already copies the asset's values into the fields.
    engine::World::BeginBuild();
    engine::Object& root = BuildKorvexSdkRoot();
    AnalyticsServices::Place(root);
    auto& remote = *root.Get<FirebaseRemoteConfigUtils>();
    // Points into the fixture, so config_ must live as long as the component uses it.
    remote.configOverride = &config_;
    remote.OnFetchCompleted.Add([this](bool success) { completions_.push_back(success); });
    engine::World::EndBuild(nullptr);
    Frames(frames);
    return remote;
  }

  // The shipped SDK configuration with one value of its own, to tell the asset's defaults from the code's.
  void SetUp() override {
    AnalyticsTest::SetUp();
    ASSERT_NE(KorvexSdkConfig::Instance(), nullptr);
    // A copy, so the 7 below does not change the shared configuration for other tests.
    config_ = *KorvexSdkConfig::Instance();
    config_.remoteConfig.inter_start_level = 7;
  }

  KorvexSdkConfig config_;
  std::vector<bool> completions_;
};

TEST_F(AnalyticsRemoteConfig, TheFetchWritesRemoteValuesOverTheAssetsOverTheCodes) {
  auto& served = engine::LocalRemoteConfig::Instance();
  served.SetServedValue("inter_capping_time", "45");
  served.SetServedValue("wave_start_show_inters", "5");
  served.SetServedValue("level_start_show_rate_app", "5000000000");
  served.SetServedValue("native_cta_click_rate", "lots");
  served.SetServedValue("no_such_field", "1");

  // With no frame run, the fields show the state after set-up and before the fetch: the asset's 7
  // is there and nothing is ready.
  FirebaseRemoteConfigUtils& remote = StartSdk(0);
  EXPECT_EQ(remote.inter_start_level, 7);
  EXPECT_FALSE(remote.IsRemoteConfigReady());
  Frames(10);
  ASSERT_TRUE(remote.IsRemoteConfigReady());
  EXPECT_EQ(completions_, std::vector<bool>{true});
  EXPECT_EQ(remote.inter_capping_time, 45);
  // The shipped remote values hold the overview's defaults, so the asset's 7 gives way to 3.
  EXPECT_EQ(remote.inter_start_level, 3);
  ASSERT_TRUE(remote.remoteConfigExtraData);
  // This field lives in the extra data and not on the component itself, yet it is served under a
  // plain key like the others.
  EXPECT_EQ(remote.remoteConfigExtraData->wave_start_show_inters, 5);
  // Beyond the int range it saturates; a value that is no number leaves the field alone.
  EXPECT_EQ(remote.level_start_show_rate_app, std::numeric_limits<int32_t>::max());
  EXPECT_FLOAT_EQ(remote.native_cta_click_rate, 0.3f);
  // The manager holds the rate as a whole percentage: 0.3 becomes 30.
  EXPECT_EQ(AdsManager::Instance()->nativeCtaClickRate, 30);
  // Neither the unknown key nor the unreadable number counts as an error.
  EXPECT_TRUE(Logged(LogKind::Error).empty());
}

TEST_F(AnalyticsRemoteConfig, BannersStayHiddenWhileTheRemoteSwitchIsOff) {
  engine::LocalRemoteConfig::Instance().SetServedValue("enable_banner", "false");
  FirebaseRemoteConfigUtils& remote = StartSdk(120);
  EXPECT_FALSE(remote.enable_banner);
  EXPECT_EQ(engine::BannerStrip::ShownOwner(), nullptr);
  // Asking for the banner directly does not get past the switch either.
  AdsManager::Instance()->ShowBanner("main");
  Frames(30);
  EXPECT_EQ(engine::BannerStrip::ShownOwner(), nullptr);

  // The rule reads the field afresh at every check.
  remote.enable_banner = true;
  AdsManager::Instance()->ShowBanner("main");
  Frames(30);
  EXPECT_NE(engine::BannerStrip::ShownOwner(), nullptr);
}

TEST_F(AnalyticsRemoteConfig, AFailedFirebaseStartKeepsTheDefaultsAndCompletesOnce) {
  // With 0 the failure is already known when the component starts, so one frame is enough to be
  // ready. With 3 it is still waiting after that frame and completes later. Both ways must give
  // one completion.
  for (int answerFrames : {0, 3}) {
    SCOPED_TRACE(answerFrames ? "the start fails after the component's first frame" : "the start has failed");
    // The root outlives scenes and a second build returns the existing one, so without this the
    // second pass would meet a configuration that has already completed.
    engine::World::DestroyAll();
    completions_.clear();
    auto& firebase = engine::LocalAnalytics::Instance();
    firebase.SetDependencyAnswer({std::string("no network"), engine::DependencyStatus::Available});
    firebase.SetDependencyAnswerFrames(answerFrames);
    // Served but never to be applied: enable_banner staying true below shows that no remote value
    // got through.
    engine::LocalRemoteConfig::Instance().SetServedValue("enable_banner", "false");

    FirebaseRemoteConfigUtils& remote = StartSdk(1);
    EXPECT_EQ(remote.IsRemoteConfigReady(), answerFrames == 0);
    Frames(10);
    EXPECT_TRUE(remote.IsRemoteConfigReady());
    EXPECT_EQ(completions_, std::vector<bool>{false});
    EXPECT_EQ(remote.inter_start_level, 7);
    EXPECT_TRUE(remote.enable_banner);
    // The manager receives its rate on the failure path too.
    EXPECT_EQ(AdsManager::Instance()->nativeCtaClickRate, 30);
    EXPECT_EQ(Logged(LogKind::Error).back(), "[Firebase] Init failed: no network");
  }
}

TEST_F(AnalyticsRemoteConfig, AFetchErrorIsLoggedAndTheDefaultsStay) {
  engine::LocalRemoteConfig::Instance().SetServedValue("inter_capping_time", "45");
  engine::LocalRemoteConfig::Instance().SetFetchFailure("offline");
  FirebaseRemoteConfigUtils& remote = StartSdk(10);
  EXPECT_TRUE(remote.IsRemoteConfigReady());
  EXPECT_EQ(completions_, std::vector<bool>{false});
  // The served 45 is not used, because the fetch that would have brought it failed.
  EXPECT_EQ(remote.inter_capping_time, 120);
  EXPECT_EQ(remote.inter_start_level, 7);
  EXPECT_EQ(Logged(LogKind::Error),
            std::vector<std::string>{"[Korvex] FirebaseRemoteConfig init error: offline"});
}

TEST(AnalyticsRemoteDefaults, ConvertToTheFieldsTypeOrGiveNothing) {
  // These variables give each field its type. The check is on the value that the conversion
  // returns.
  int32_t i = 0;
  bool b = false;
  std::string s;
  float f = 0;
  double d = 0;
  int64_t l = 0;
  const RemoteField intField{"i", &i}, boolField{"b", &b}, textField{"s", &s}, floatField{"f", &f},
      doubleField{"d", &d}, longField{"l", &l};
  struct Case {
    RemoteFieldValue value;
    const RemoteField* field;
    std::optional<RemoteFieldValue> expected;
  };
  // Fractions round to the nearest integer and halves to the even one, 2.5 to 2 and 3.5 to 4. Here
  // 1e10 gives nothing for an int, unlike a served number, which saturates. A bool takes true in
  // any case or a number, where nonzero is true, but not yes. The float 0.3 becomes the short text
  // 0.3.
  const Case cases[] = {
      {std::string("TRUE"), &boolField, true},
      {std::string("0"), &boolField, false},
      {std::string("2"), &boolField, true},
      {std::string("yes"), &boolField, std::nullopt},
      {0.5, &boolField, true},
      {2.5, &intField, int32_t{2}},
      {3.5f, &intField, int32_t{4}},
      {1e10, &intField, std::nullopt},
      {true, &intField, int32_t{1}},
      {std::string("12"), &intField, int32_t{12}},
      {std::string("twelve"), &longField, std::nullopt},
      {int32_t{5}, &textField, std::string("5")},
      {0.3f, &textField, std::string("0.3")},
      {std::string("0.25"), &floatField, 0.25f},
      {int64_t{7}, &doubleField, 7.0},
      {std::string("abc"), &doubleField, std::nullopt},
      {0.3f, &floatField, 0.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.field->name));
    EXPECT_EQ(FirebaseRemoteConfigUtils::ConvertDefaultValue(c.value, *c.field), c.expected);
  }
}

TEST_F(AnalyticsTest, TheServicesLiveOnTheSdkRootAcrossSceneLoadsAndStartInTime) {
  engine::World::RegisterScene("Loading", [] {
    AnalyticsServices::Place(BuildKorvexSdkRoot());
    engine::Object::Create("LoadingScreen");
  });
  engine::World::RegisterScene("Main", [] { engine::Object::Create("MainScreen"); });
  engine::World::LoadSceneNow("Loading");
  engine::Object& root = BuildKorvexSdkRoot();
  // Placing the services again on the same root must add nothing, as the counts of one below
  // confirm.
  AnalyticsServices::Place(root);
  EXPECT_EQ(root.GetAll<FirebaseUtils>().size(), 1u);
  EXPECT_EQ(root.GetAllInChildren<engine::AttributionStartup>(true).size(), 1u);

  // The loading scene's first frame can already send.
  ASSERT_TRUE(FirebaseUtils::Instance()->IsInitialized());
  // Sent before any frame has run, so Firebase has to finish its start while the scene loads, or
  // this event would be dropped.
  KorvexAnalytics::LogStartLoading();
  Frames(1);
  EXPECT_EQ(EventsNamed(Events(), "start_loading").size(), 1u);
  EXPECT_EQ(engine::LocalAttribution::Instance().Settings().devKey, "bb-local-dev-key");
  EXPECT_TRUE(engine::LocalAttribution::Instance().IsStarted());

  engine::World::LoadSceneNow("Main");
  // These frames run under Main, so the configuration can complete after the loading scene has
  // been replaced.
  Frames(10);
  EXPECT_EQ(root.GetScene(), &engine::World::PersistentScene());
  EXPECT_EQ(FirebaseRemoteConfigUtils::Instance(), root.Get<FirebaseRemoteConfigUtils>());
  EXPECT_EQ(AppsFlyerUtils::Instance(), root.Get<AppsFlyerUtils>());
  EXPECT_TRUE(FirebaseRemoteConfigUtils::Instance()->IsRemoteConfigReady());
}

}  // namespace
}  // namespace Korvex::SDK::tests
