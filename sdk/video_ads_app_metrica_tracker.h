// The video-ad events of AppMetrica, with their throttle: a rewarded ad's repeated "not_available" at one
// placement is sent at most once a minute of real time. Each operation answers whether the event went on
// to the AppMetrica wrapper. Main thread only.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "sdk/analytics_params.h"

namespace Korvex::SDK {

class VideoAdsAppMetricaTracker {
 public:
  static constexpr double NotAvailableCooldownSeconds = 60;

  static bool LogVideoAdsAvailable(std::string_view adType, std::string_view placement,
                                   std::string_view result, bool hasConnection);
  // Sent only inside an open show session of the same placement and type whose ad was available.
  static bool LogVideoAdsStarted(std::string_view adType, std::string_view placement, std::string_view result,
                                 bool hasConnection);
  // Sent, then the show session is closed.
  static bool LogVideoAdsWatch(std::string_view adType, std::string_view placement, std::string_view result,
                               bool hasConnection);
  static void BeginShowSession(std::string_view placement, std::string_view adType, bool availableSuccess);

  static AnalyticsParams BuildVideoAdsParams(std::string_view adType, std::string_view placement,
                                             std::string_view result, bool hasConnection);
  // "unknown" for a blank placement, else trimmed, lower case, blanks as "_".
  static std::string NormalizePlacement(std::string_view where);
  // Whether the device reports any network it could reach the outside through.
  static bool HasInternetConnection();

 private:
  static inline std::map<std::string, double, std::less<>> RewardedNotAvailableCooldownUntil;
  static inline std::string _sessionPlacement;
  static inline std::string _sessionAdType;
  static inline bool _sessionAvailableSuccess = false;
};

}  // namespace Korvex::SDK
