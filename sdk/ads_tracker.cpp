/*
 * Turns the ad formats' callbacks into analytics events. SubscribeToNetwork hooks handlers onto
 * the formats a network offers; when one fires, it goes through the full-screen helpers or
 * straight to a Log method, which fills the shared _logParamCache, hands its address to
 * FirebaseUtils and, for some events, also sends a single value to AppsFlyer. A placement's level
 * is looked up when its ad is displayed, so it has to be registered before that moment to be
 * reported.
 */
#include "sdk/ads_tracker.h"

#include "platform/services/attribution_client.h"
#include "sdk/ads_event.h"
#include "sdk/apps_flyer_utils.h"
#include "sdk/firebase_utils.h"
#include "sdk/i_ad_network.h"
#include "sdk/korvex_analytics.h"

namespace Korvex::SDK {

namespace {
// The value always travels under the one AppsFlyer level key, whatever it holds: LogAdsEvent
// passes the placement name, LogAdsEventWithLevel the level as decimal text.
void SendAppsFlyer(std::string_view eventName, std::string value) {
  const engine::AttributionValues values{{std::string(AdsEvent::ParamAfLevel), std::move(value)}};
  AppsFlyerUtils::LogEvents(eventName, values);
}
}  // namespace

// Uses find rather than operator[], so asking about an unknown placement adds no entry. A returned
// 0 can mean either "never recorded" or "recorded as 0".
int AdsTracker::PlacementLevel(const std::string& where) const {
  auto it = _placementLevelCache.find(where);
  return it != _placementLevelCache.end() ? it->second : 0;
}

void AdsTracker::LogAdsEventManager(std::string_view eventName, std::string_view adType,
                                    std::string_view placement, std::string_view failReason) {
  // The buffer is a member reused by each Log method, so without this clear the previous event's
  // parameters would be sent again with this one.
  _logParamCache.clear();
  _logParamCache.emplace_back(AdsEvent::ParamAdType, std::string(adType));
  _logParamCache.emplace_back(AdsEvent::ParamPlacement, std::string(placement));
  if (!failReason.empty()) _logParamCache.emplace_back(AdsEvent::ParamSource, std::string(failReason));
  FirebaseUtils::LogEventsAPI(eventName, &_logParamCache);
}

void AdsTracker::LogAdsEvent(std::string_view eventName, std::string_view where, std::string_view source,
                             std::string_view appsFlyerEventName) {
  _logParamCache.clear();
  // The placement wins: when both texts are given, the source is dropped.
  if (!where.empty())
    _logParamCache.emplace_back(AdsEvent::ParamWhere, std::string(where));
  else if (!source.empty())
    _logParamCache.emplace_back(AdsEvent::ParamSource, std::string(source));
  // An event with neither text, such as a completed load, passes null instead of a pointer to an
  // empty list.
  FirebaseUtils::LogEventsAPI(eventName, _logParamCache.empty() ? nullptr : &_logParamCache);
  if (!appsFlyerEventName.empty() && !where.empty()) SendAppsFlyer(appsFlyerEventName, std::string(where));
}

// Unlike LogAdsEvent, this adds the placement even when it is empty, and the AppsFlyer send
// depends on the event name alone. Level 12 goes out as the text "12" to both services.
void AdsTracker::LogAdsEventWithLevel(std::string_view eventName, std::string_view where, int level,
                                      std::string_view appsFlyerEventName) {
  _logParamCache.clear();
  _logParamCache.emplace_back(AdsEvent::ParamWhere, std::string(where));
  _logParamCache.emplace_back(AdsEvent::ParamLevel, std::to_string(level));
  FirebaseUtils::LogEventsAPI(eventName, &_logParamCache);
  if (!appsFlyerEventName.empty()) SendAppsFlyer(appsFlyerEventName, std::to_string(level));
}

// The error takes the source slot because the placement is left empty; an empty error therefore
// sends the event without parameters.
void AdsTracker::LogWithOptionalSource(std::string_view eventName, const std::string& error) {
  LogAdsEvent(eventName, {}, error, {});
}

// Everything here is sent at the moment of display. For a rewarded ad at "shop" with level 7
// recorded, the first pair of sends carries "shop" to Firebase and AppsFlyer, the second carries
// "shop" and 7 to Firebase and "7" to AppsFlyer.
void AdsTracker::OnFullScreenShown(const std::string& where, bool rewarded) {
  const int level = PlacementLevel(where);
  const char* adType = rewarded ? "rewarded" : "interstitial";
  if (rewarded) {
    LogAdsEvent(AdsEvent::RewardShow, where, {}, AdsEvent::AfRewardShow);
    LogAdsEventWithLevel(AdsEvent::RewardShowComplete, where, level, AdsEvent::AfRewardDisplayed);
  } else {
    LogAdsEvent(AdsEvent::InterShow, where, {}, AdsEvent::AfInterShow);
    LogAdsEventWithLevel(AdsEvent::InterShowComplete, where, level, AdsEvent::AfInterDisplayed);
  }
  KorvexAnalytics::LogVideoAdsStarted(adType, where, "start", true);
  KorvexAnalytics::LogVideoAdsWatch(adType, where, "watched", true);
}

// A failed show reaches the funnel with the error as its source and the video-started event with
// "failed"; nothing goes to AppsFlyer.
void AdsTracker::OnFullScreenShowFailed(const std::string& where, const std::string& error, bool rewarded) {
  LogAdsEventManager(AdsEvent::AdsShowFail,
                     rewarded ? AdsEvent::AdTypeRewardedVideo : AdsEvent::AdTypeInterstitial, where, error);
  KorvexAnalytics::LogVideoAdsStarted(rewarded ? "rewarded" : "interstitial", where, "failed", true);
}

// A network may return null for a format it does not offer, and that block is then skipped.
// Nothing here remembers which networks were wired, so a second call with the same one would
// report its events twice.
void AdsTracker::SubscribeToNetwork(IAdNetwork& network) {
  if (IInterstitialAd* inter = network.InterstitialAd()) {
    inter->OnAdLoaded().Add(
        [this](const std::string&) { LogAdsEvent(AdsEvent::InterCompleteLoad, {}, {}, {}); }, this);
    inter->OnAdLoadFailed().Add(
        [this](const std::string&, const std::string& error) {
          LogWithOptionalSource(AdsEvent::InterLoadFail, error);
        },
        this);
    inter->OnAdDisplayed().Add([this](const std::string& where) { OnFullScreenShown(where, false); }, this);
    inter->OnAdDisplayFailed().Add(
        [this](const std::string& where, const std::string& error) {
          OnFullScreenShowFailed(where, error, false);
        },
        this);
  }
  if (IRewardedAd* rewarded = network.RewardedAd()) {
    rewarded->OnAdLoaded().Add(
        [this](const std::string&) { LogAdsEvent(AdsEvent::RewardCompleteLoad, {}, {}, {}); }, this);
    rewarded->OnAdLoadFailed().Add(
        [this](const std::string&, const std::string& error) {
          LogWithOptionalSource(AdsEvent::RewardLoadFail, error);
        },
        this);
    rewarded->OnAdDisplayed().Add([this](const std::string& where) { OnFullScreenShown(where, true); }, this);
    rewarded->OnAdDisplayFailed().Add(
        [this](const std::string& where, const std::string& error) {
          OnFullScreenShowFailed(where, error, true);
        },
        this);
  }
  // Banners and app-open ads report only how a display ended; their load events are not subscribed
  // to here, and neither the level cache nor AppsFlyer is involved.
  if (IBannerAd* banner = network.BannerAd()) {
    banner->OnAdDisplayed().Add(
        [this](const std::string& where) {
          LogAdsEventManager(AdsEvent::AdsShowSuccess, AdsEvent::AdTypeBanner, where);
        },
        this);
    banner->OnAdDisplayFailed().Add(
        [this](const std::string& where, const std::string& error) {
          LogAdsEventManager(AdsEvent::AdsShowFail, AdsEvent::AdTypeBanner, where, error);
        },
        this);
  }
  if (IAppOpenAd* appOpen = network.AppOpenAd()) {
    appOpen->OnAdDisplayed().Add(
        [this](const std::string& where) {
          LogAdsEventManager(AdsEvent::AdsShowSuccess, AdsEvent::AdTypeAppOpen, where);
        },
        this);
    appOpen->OnAdDisplayFailed().Add(
        [this](const std::string& where, const std::string& error) {
          LogAdsEventManager(AdsEvent::AdsShowFail, AdsEvent::AdTypeAppOpen, where, error);
        },
        this);
  }
}

}  // namespace Korvex::SDK
