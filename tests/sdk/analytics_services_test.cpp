/*
 * Exercises ad event filtering, JSON output, the first-launch flag and the Facebook start. The
 * plain tests call static functions and judge them by what they return, while the two fixture
 * tests start the SDK, step frames and read the recorded events and log lines. The clock and the
 * main preference store are shared by the whole process.
 */
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/clock.h"
#include "platform/services/local_social.h"
#include "platform/storage/preference_store.h"
#include "sdk/analytics_event.h"
#include "sdk/app_metrica_activator.h"
#include "sdk/app_metrica_utils.h"
#include "sdk/facebook_sdk_bootstrap.h"
#include "sdk/video_ads_app_metrica_tracker.h"
#include "tests/sdk/analytics_fixture.h"

namespace Korvex::SDK::tests {
namespace {

using engine::LogKind;
using Lines = std::vector<std::string>;

TEST(AnalyticsVideoAds, ARepeatedRewardedNotAvailableIsSentOnceAMinutePerPlacement) {
  engine::Clock::UseFixed(1000);
  using T = VideoAdsAppMetricaTracker;
  EXPECT_TRUE(T::LogVideoAdsAvailable("rewarded", "chest", "not_available", true));
  // At 1059 the repeat is refused. The last call, at 1060.5, comes 60.5 s after the first one
  // sent, so a refused attempt must not restart the minute.
  engine::Clock::Advance(59);
  EXPECT_FALSE(T::LogVideoAdsAvailable("rewarded", "chest", "not_available", true));
  EXPECT_TRUE(T::LogVideoAdsAvailable("rewarded", "pets", "not_available", true));
  EXPECT_TRUE(T::LogVideoAdsAvailable("rewarded", "chest", "success", true));
  // The limit leaves interstitials alone: two identical reports at the same moment both go out.
  EXPECT_TRUE(T::LogVideoAdsAvailable("interstitial", "chest", "not_available", true));
  EXPECT_TRUE(T::LogVideoAdsAvailable("interstitial", "chest", "not_available", true));
  engine::Clock::Advance(1.5);
  EXPECT_TRUE(T::LogVideoAdsAvailable("rewarded", "chest", "not_available", true));
}

TEST(AnalyticsVideoAds, StartedIsSentOnlyInsideAnAvailableSessionUntilTheWatch) {
  using T = VideoAdsAppMetricaTracker;
  EXPECT_FALSE(T::LogVideoAdsStarted("rewarded", "chest", "start", true));
  T::BeginShowSession("chest", "rewarded", true);
  // The session is tied to its ad format: an interstitial start is refused while a rewarded
  // session is open.
  EXPECT_FALSE(T::LogVideoAdsStarted("interstitial", "chest", "start", true));
  EXPECT_TRUE(T::LogVideoAdsStarted("rewarded", "chest", "start", true));
  EXPECT_TRUE(T::LogVideoAdsWatch("rewarded", "chest", "watched", true));
  EXPECT_FALSE(T::LogVideoAdsStarted("rewarded", "chest", "start", true));
  EXPECT_EQ(T::NormalizePlacement("  Reward Chest "), "reward_chest");
  EXPECT_EQ(T::NormalizePlacement(" "), "unknown");
}

TEST(AnalyticsAppMetrica, WritesOnlyPresentValuesAsEscapedJson) {
  const AnalyticsParams quoted{{"where", "say \"hi\"\\\n"}, {"gone", std::nullopt}};
  // In the raw string each backslash is literal, so the quote, backslash and newline must come out
  // as two-character escapes, and the key without a value is left out.
  EXPECT_EQ(AppMetricaUtils::DictionaryToJson(&quoted), R"({"where":"say \"hi\"\\\n"})");
  const AnalyticsParams onlyMissing{{"gone", std::nullopt}};
  EXPECT_EQ(AppMetricaUtils::DictionaryToJson(&onlyMissing), std::nullopt);
  EXPECT_EQ(AppMetricaUtils::DictionaryToJson(nullptr), std::nullopt);
  EXPECT_EQ(AppMetricaUtils::EscapeJson("  "), "");
}

TEST(AnalyticsAppMetrica, IsFirstLaunchOncePerInstallation) {
  // The process id keeps parallel runs apart. A leftover folder is removed first, since its stored
  // flag would make the first call return false.
  const auto folder = std::filesystem::temp_directory_path() / ("bb-first-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  auto& store = engine::PreferenceStore::Main();
  ASSERT_TRUE(store.Open(folder).Ok());
  EXPECT_TRUE(AppMetricaActivator::IsFirstLaunch());
  EXPECT_FALSE(AppMetricaActivator::IsFirstLaunch());
  store.Close();
  ASSERT_TRUE(store.Open(folder).Ok());
  EXPECT_FALSE(AppMetricaActivator::IsFirstLaunch());
  EXPECT_EQ(store.GetInt("FirstLaunch"), 1);
  store.Close();
  std::filesystem::remove_all(folder);
}

TEST_F(AnalyticsTest, FacebookStartsOnceAndActivatesTheAppWhenItsIdIsValid) {
  FacebookSdkBootstrap::TryInitialize();
  // A second call before any frame must not queue a second start: one event and one info line are
  // expected.
  FacebookSdkBootstrap::TryInitialize();
  EXPECT_FALSE(FacebookSdkBootstrap::IsInitialized());
  Frames(1);
  EXPECT_TRUE(FacebookSdkBootstrap::IsInitialized());
  EXPECT_EQ(Events(), Lines{R"({"service":"facebook","name":"activate_app","params":{}})"});
  ASSERT_EQ(Logged(LogKind::Info).size(), 1u);
  EXPECT_EQ(Logged(LogKind::Info)[0].rfind("[KorvexSDK][Facebook] ", 0), 0u);
}

TEST_F(AnalyticsTest, FacebookIsSkippedWithoutAValidAppId) {
  engine::LocalSocial::Instance().SetAppId("");
  FacebookSdkBootstrap::TryInitialize();
  // Two frames give a deferred start time to happen; with a valid id one is enough.
  Frames(2);
  EXPECT_FALSE(FacebookSdkBootstrap::IsInitialized());
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(Logged(LogKind::Warning),
            Lines{"[KorvexSDK][Facebook] Bỏ qua khởi tạo Facebook SDK vì App ID không hợp lệ."});
}

}  // namespace
}  // namespace Korvex::SDK::tests
