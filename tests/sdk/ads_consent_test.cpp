/*
 * Runs the privacy manager's consent flow against the local consent service and checks what its
 * callers hear. A test may first set the service's mode or the ads configuration; it then starts
 * the flow and, where it waits for an answer, advances frames. Listeners write into a local
 * vector, so it has to outlive those frames.
 */
#include <vector>

#include "platform/services/consent_form.h"
#include "platform/services/local_consent.h"
#include "sdk/korvex_ads_config.h"
#include "sdk/privacy_manager.h"
#include "tests/sdk/ads_fixture.h"

using namespace Korvex::SDK;
using engine::ConsentMode;
using engine::LocalConsent;
using Korvex::SDK::tests::AdsTest;

class ConsentTest : public AdsTest {
 protected:
  static PrivacyManager& Privacy() { return *PrivacyManager::Instance(); }
};

TEST_F(ConsentTest, EveryCallerHearsTheOneResultOnceAndLaterCallersAtOnce) {
  std::vector<PrivacyResult> heard;
  auto listen = [&](const PrivacyResult& r) { heard.push_back(r); };
  Privacy().BeginPrivacyFlow(listen);
  // Joins the flow that is already waiting, so one result reaches both callers and the vector
  // grows from 0 to 2.
  Privacy().BeginPrivacyFlow(listen);
  EXPECT_TRUE(heard.empty());
  Frames(5);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_TRUE(heard[0].CanRequestAds && heard[0].TrackingAllowed);
  Privacy().BeginPrivacyFlow(listen);
  EXPECT_EQ(heard.size(), 3u);
  Frames(5);
  EXPECT_EQ(heard.size(), 3u);
}

TEST_F(ConsentTest, ARefusalStopsAdsAndAnAskedPlayerDecides) {
  LocalConsent::SetMode(ConsentMode::Refuse);
  std::vector<PrivacyResult> heard;
  Privacy().BeginPrivacyFlow([&](const PrivacyResult& r) { heard.push_back(r); });
  Frames(5);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_FALSE(heard[0].CanRequestAds);
  EXPECT_FALSE(heard[0].TrackingAllowed);
  EXPECT_TRUE(Privacy().PrivacyOptionsRequired());

  // Reset, then the form: the flow runs again and waits for the player.
  LocalConsent::SetMode(ConsentMode::Ask);
  // A finished flow answers later callers at once, so without the reset the old refusal would come
  // back and no form would open.
  Privacy().ResetConsent();
  Privacy().BeginPrivacyFlow([&](const PrivacyResult& r) { heard.push_back(r); });
  Frames(30);
  EXPECT_EQ(heard.size(), 1u);
  ASSERT_TRUE(LocalConsent::IsFormShown());
  engine::World::FindFirst<engine::ConsentForm>()->Answer(true);
  Frames(3);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_TRUE(heard[1].CanRequestAds);
}

TEST_F(ConsentTest, OnlyADebugBuildPretendsToBeInTheEea) {
  KorvexAdsConfig* config = KorvexAdsConfig::Instance();
  ASSERT_NE(config, nullptr);
  config->admob.umpDebugForceEea = true;
  config->admob.umpTestDeviceHashedIds.clear();
  // No frame runs before the parameters are read, so the flow must hand them over inside this
  // call.
  Privacy().BeginPrivacyFlow({});
  ASSERT_TRUE(LocalConsent::LastParameters().has_value());
  const auto& debug = LocalConsent::LastParameters()->debugSettings;
#ifdef NDEBUG
  EXPECT_FALSE(debug.has_value());
#else
  ASSERT_TRUE(debug.has_value());
  EXPECT_EQ(debug->geography, engine::ConsentDebugGeography::Eea);
  EXPECT_TRUE(debug->testDeviceHashedIds.empty());
#endif
}
