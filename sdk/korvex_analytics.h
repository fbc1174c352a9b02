// The analytics facade: each operation turns one business event into the calls of the outside services
// that should see it (Firebase Analytics, AppsFlyer, GameAnalytics and the AppMetrica shell). It keeps no
// state beyond the video-ad throttle. Unless an operation says otherwise, a blank event name sends
// nothing. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/services/attribution_client.h"
#include "sdk/analytics_event.h"
#include "sdk/analytics_params.h"

namespace Korvex::SDK {

struct AdImpressionData;

class KorvexAnalytics {
 public:
  static constexpr int GaWholeLevelWave = 0;

  static void LogStartLoading();
  static void LogCompleteLoading();
  // One parameter when the name is not empty and the value is present, else none.
  static void LogFirebase(std::string_view eventName, std::string_view paramName,
                          const std::optional<std::string>& paramValue);
  // Every entry with a present value becomes a text parameter; a missing or empty dictionary sends none.
  static void LogFirebaseParams(std::string_view eventName, const AnalyticsParams* param);
  static void LogAppsFlyer(std::string_view eventName, const engine::AttributionValues& eventValues);
  static void LogAppMetrica(std::string_view eventName, const AnalyticsParams* parameters);
  static void LogAppMetrica(std::string_view eventName, std::string_view paramName,
                            const std::optional<std::string>& paramValue);

  static void LogStartLevel1();
  static void LogCompleteLevel1();
  static void LogLevelStart(int level, int index);
  static void LogLevelFail(int level, int index, double timeSeconds);
  static void LogLevelComplete(int level, int index, double timeSeconds,
                               std::optional<int> score = std::nullopt);
  static void LogButtonClick(const std::optional<std::string>& source);
  static void LogWaveStart(int level, int wave);
  static void LogWaveFail(int level, int wave);
  static void LogWaveComplete(int level, int wave);

  static void LogEarnVirtualCurrency(const std::optional<std::string>& name, double value,
                                     const std::optional<std::string>& source);
  // The value text is parsed first; see ParseVirtualCurrencyValue.
  static void LogEarnVirtualCurrency(const std::optional<std::string>& name, std::string_view value,
                                     const std::optional<std::string>& source);
  static void LogSpendVirtualCurrency(const std::optional<std::string>& name, double value,
                                      const std::optional<std::string>& source,
                                      const std::optional<std::string>& itemName);
  static void LogSpendVirtualCurrency(const std::optional<std::string>& name, std::string_view value,
                                      const std::optional<std::string>& source,
                                      const std::optional<std::string>& itemName);

  static void LogCompleteRegistration(const std::optional<std::string>& registrationMethod);
  // A blank id is ignored.
  static void SetCustomerUserId(std::string_view userId);
  static void LogTutorialCompletion(bool success, const std::optional<std::string>& tutorialId);
  static void LogAchievementUnlocked(const std::optional<std::string>& contentId,
                                     std::optional<int> level = std::nullopt);

  // A paid impression: Firebase's "ad_impression" and AppsFlyer's ad revenue. Nothing for a missing record
  // or one without revenue.
  static void LogAdImpression(const AdImpressionData* data);

  static void LogVideoAdsAvailable(std::string_view adType, std::string_view placement,
                                   std::string_view result, bool hasConnection);
  static void LogVideoAdsStarted(std::string_view adType, std::string_view placement, std::string_view result,
                                 bool hasConnection);
  static void LogVideoAdsWatch(std::string_view adType, std::string_view placement, std::string_view result,
                               bool hasConnection);

  static std::string GaWavePart(int wave);
  static void LogGameAnalyticsProgression(GaProgressionStatus status, int level, int wave,
                                          std::optional<int> score, const AnalyticsParams* fields);
  // Blank text: no value and no warning. Text that reads as a number (thousands separators allowed)
  // gives it; any other text gives no value and a warning naming the event.
  static std::optional<double> ParseVirtualCurrencyValue(std::string_view eventName, std::string_view value);
  static void LogVirtualCurrency(std::string_view eventName, const std::optional<std::string>& currencyName,
                                 std::optional<double> value, const std::optional<std::string>& source,
                                 const std::optional<std::string>& itemName, bool sendValueParam);
  static engine::MediationNetwork GetMediationNetworkFromAdNetwork(std::string_view adNetwork);
};

}  // namespace Korvex::SDK
