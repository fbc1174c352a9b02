/*
 * Starts the ads client once and builds the formats when the client reports back. Initialize
 * applies the request configuration before launching the client, whose callback hops to the main
 * thread and runs OnClientStarted. The formats are created there, so their accessors have nothing
 * to offer until then.
 */
#include "sdk/admob_network.h"

#include "core/kx_logger.h"
#include "sdk/admob_banner_dispatcher.h"
#include "sdk/admob_full_screen_ad.h"
#include "sdk/admob_native_fullscreen_ad.h"
#include "sdk/korvex_ads_config.h"

namespace Korvex::SDK {

AdmobAdsSettings* AdmobNetwork::Settings() const {
  KorvexAdsConfig* config = KorvexAdsConfig::Resolve(configOverride);
  return config ? &config->admob : nullptr;
}

engine::AdRequestConfiguration AdmobNetwork::BuildRequestConfiguration(const AdmobAdsSettings& settings) {
  engine::AdRequestConfiguration configuration;
  configuration.testDeviceIds = settings.testDevices;
  // Unspecified leaves the tag as the configuration was constructed, which is not the same as
  // assigning false.
  if (settings.tagForChildDirectedTreatment != ChildDirectedTreatment::Unspecified)
    configuration.tagForChildDirectedTreatment =
        settings.tagForChildDirectedTreatment == ChildDirectedTreatment::True;
  if (settings.tagForUnderAgeOfConsent != UnderAgeOfConsent::Unspecified)
    configuration.tagForUnderAgeOfConsent = settings.tagForUnderAgeOfConsent == UnderAgeOfConsent::True;
  switch (settings.maxAdContentRating) {
    case AdContentRating::G: configuration.maxAdContentRating = engine::AdContentRatingLevel::G; break;
    case AdContentRating::PG: configuration.maxAdContentRating = engine::AdContentRatingLevel::PG; break;
    case AdContentRating::T: configuration.maxAdContentRating = engine::AdContentRatingLevel::T; break;
    case AdContentRating::MA: configuration.maxAdContentRating = engine::AdContentRatingLevel::MA; break;
    case AdContentRating::Unspecified: break;
  }
  return configuration;
}

void AdmobNetwork::Initialize() {
  // starting_ covers the wait between launching the client and OnClientStarted, while initialized_
  // is still false.
  if (initialized_ || starting_) return;
  AdmobAdsSettings* settings = Settings();
  if (!settings) {
    Core::KXLogger::Error("Korvex", "AdmobNetwork: thiếu KorvexAdsConfig, bỏ qua init.");
    return;
  }
  // Set after the settings check, so a call that found no configuration can be repeated later.
  starting_ = true;
  engine::AdsClient& client = engine::AdsClient::Current();
  client.SetRequestConfiguration(BuildRequestConfiguration(*settings));
  // The network can be destroyed while the client starts; the Ref then yields null and the
  // callback does nothing.
  engine::Ref<AdmobNetwork> self(this);
  client.Initialize([self] {
    engine::AdsClient::Current().RunOnMainThread([self] {
      if (AdmobNetwork* network = self.Get()) network->OnClientStarted();
    });
  });
}

void AdmobNetwork::OnClientStarted() {
  AdmobAdsSettings* settings = Settings();
  // The settings are resolved again rather than carried through the callback, so they can be null
  // here even though Initialize found them.
  if (initialized_ || !settings) return;
  initialized_ = true;
  const AdUnitConfigSet& units = settings->units;
  interstitial_ = std::make_unique<AdmobInterstitialAd>(units.interstitial);
  rewarded_ = std::make_unique<AdmobRewardedAd>(units.rewarded);
  banner_ = std::make_unique<AdmobBannerDispatcher>(units.banner);
  appOpen_ = std::make_unique<AdmobAppOpenAd>(units.appOpen);
  native_ = std::make_unique<AdmobNativeFullscreenAd>(units.nativeAd);
  appOpen_->LoadAll();
  native_->LoadAll();
  banner_->LoadAll();
  interstitial_->LoadAll();
  rewarded_->LoadAll();
  // Raised after the formats exist, because AdsManager subscribes to their events from this
  // callback.
  if (onInitialized_) onInitialized_(this);
  if (settings->showMediationInspector)
    engine::AdsClient::Current().OpenAdInspector([](std::optional<engine::AdError> error) {
      if (error) Core::KXLogger::Error("Korvex", "AdmobNetwork OpenAdInspector: " + error->message);
    });
}

}  // namespace Korvex::SDK
