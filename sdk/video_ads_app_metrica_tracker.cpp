/*
 * Builds the video-ad events and decides which of them are sent. BeginShowSession records
 * placement, type and availability; LogVideoAdsStarted sends only when these match, and
 * LogVideoAdsWatch ends the session. LogVideoAdsAvailable stands outside the session and has a
 * cooldown per placement instead. All this state is static, so there is one session at a time for
 * the whole process.
 */
#include "sdk/video_ads_app_metrica_tracker.h"

#include "platform/base/clock.h"
#include "platform/services/reachability.h"
#include "platform/text/ascii_text.h"
#include "sdk/analytics_event.h"
#include "sdk/app_metrica_utils.h"

namespace Korvex::SDK {

AnalyticsParams VideoAdsAppMetricaTracker::BuildVideoAdsParams(std::string_view adType,
                                                               std::string_view placement,
                                                               std::string_view result, bool hasConnection) {
  return {{std::string(AppMetricaEvent::ParamAdType), std::string(adType)},
          {std::string(AppMetricaEvent::ParamPlacement), std::string(placement)},
          {std::string(AppMetricaEvent::ParamResult), std::string(result)},
          {std::string(AppMetricaEvent::ParamConnection), hasConnection ? "true" : "false"}};
}

bool VideoAdsAppMetricaTracker::LogVideoAdsAvailable(std::string_view adType, std::string_view placement,
                                                     std::string_view result, bool hasConnection) {
  // Only this pairing is throttled; other types and results go out on each call and leave the
  // cooldown untouched.
  if (adType == AppMetricaEvent::AdTypeRewarded && result == AppMetricaEvent::ResultNotAvailable) {
    const double now = engine::Clock::RealtimeSinceStartup();
    auto it = RewardedNotAvailableCooldownUntil.find(placement);
    // An event sent at second 10 blocks the placement until 70: a call at 69 is dropped without
    // extending the wait, one at 70 is sent and blocks until 130.
    if (it != RewardedNotAvailableCooldownUntil.end() && now < it->second) return false;
    // The key is the placement exactly as passed, so two spellings have separate cooldowns.
    RewardedNotAvailableCooldownUntil[std::string(placement)] = now + NotAvailableCooldownSeconds;
  }
  const AnalyticsParams params = BuildVideoAdsParams(adType, placement, result, hasConnection);
  AppMetricaUtils::LogEvent(AppMetricaEvent::VideoAdsAvailable, &params);
  return true;
}

bool VideoAdsAppMetricaTracker::LogVideoAdsStarted(std::string_view adType, std::string_view placement,
                                                   std::string_view result, bool hasConnection) {
  // A match leaves the session open, so a second start for the same ad is sent as well.
  if (!_sessionAvailableSuccess || _sessionPlacement != placement || _sessionAdType != adType) return false;
  const AnalyticsParams params = BuildVideoAdsParams(adType, placement, result, hasConnection);
  AppMetricaUtils::LogEvent(AppMetricaEvent::VideoAdsStarted, &params);
  return true;
}

bool VideoAdsAppMetricaTracker::LogVideoAdsWatch(std::string_view adType, std::string_view placement,
                                                 std::string_view result, bool hasConnection) {
  // The session is not consulted here: the event goes out even when none is open or another
  // placement is.
  const AnalyticsParams params = BuildVideoAdsParams(adType, placement, result, hasConnection);
  AppMetricaUtils::LogEvent(AppMetricaEvent::VideoAdsWatch, &params);
  _sessionPlacement.clear();
  _sessionAdType.clear();
  _sessionAvailableSuccess = false;
  return true;
}

void VideoAdsAppMetricaTracker::BeginShowSession(std::string_view placement, std::string_view adType,
                                                 bool availableSuccess) {
  // Replaces whatever session was open, without sending anything for it.
  _sessionPlacement = placement;
  _sessionAdType = adType;
  _sessionAvailableSuccess = availableSuccess;
}

std::string VideoAdsAppMetricaTracker::NormalizePlacement(std::string_view where) {
  // "  Level End " becomes "level_end". Each inner white-space character turns into its own
  // underscore, so two spaces give two.
  if (engine::AsciiText::IsBlank(where)) return "unknown";
  std::string out = engine::AsciiText::Lower(engine::AsciiText::Trim(where));
  for (char& c : out)
    if (engine::AsciiText::IsSpace(c)) c = '_';
  return out;
}

bool VideoAdsAppMetricaTracker::HasInternetConnection() { return engine::Reachability::HasNetwork(); }

}  // namespace Korvex::SDK
