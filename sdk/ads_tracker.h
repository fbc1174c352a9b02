// Reports every ad request and every format event to the analytics services: the funnel ("ads_request",
// "ads_available", "ads_show_success", "ads_show_fail") and the load and show events of each format go to
// Firebase, the show events of interstitial and rewarded ads also to AppsFlyer. Parameters are sent in the
// order they are set. The ad manager adds it to its own object.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "sdk/analytics_params.h"

namespace Korvex::SDK {

class IAdNetwork;

class AdsTracker : public engine::Component {
 public:
  // The level last recorded for the placement is sent with its show events (0 when none was).
  void RegisterPlacementLevel(const std::string& where, int level) { _placementLevelCache[where] = level; }
  int PlacementLevel(const std::string& where) const;
  // "source" is added only when `failReason` is not empty.
  void LogAdsEventManager(std::string_view eventName, std::string_view adType, std::string_view placement,
                          std::string_view failReason = {});
  // The format handlers, subscribed once per network; never removed.
  void SubscribeToNetwork(IAdNetwork& network);

  // "where" when given, else "source" when given, else nothing; then AppsFlyer's event with "af_level" =
  // the placement when both are given.
  void LogAdsEvent(std::string_view eventName, std::string_view where, std::string_view source,
                   std::string_view appsFlyerEventName);
  void LogAdsEventWithLevel(std::string_view eventName, std::string_view where, int level,
                            std::string_view appsFlyerEventName);

 private:
  void OnFullScreenShown(const std::string& where, bool rewarded);
  void OnFullScreenShowFailed(const std::string& where, const std::string& error, bool rewarded);
  void LogWithOptionalSource(std::string_view eventName, const std::string& error);

  AnalyticsParams _logParamCache;
  std::map<std::string, int> _placementLevelCache;
};

}  // namespace Korvex::SDK
