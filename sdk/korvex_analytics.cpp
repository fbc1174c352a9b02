/*
 * Fans one game event out to the services meant to get it: Firebase, GameAnalytics, AppMetrica and
 * AppsFlyer, each behind its own wrapper. Level and wave calls build one list of text parameters
 * and pass it to the wrappers in turn. Currency calls build two lists side by side, since Firebase
 * gets numbers and AppMetrica gets text, and ad revenue is reshaped for each service. The
 * functions keep nothing between calls, so what happens to an event before a service has started
 * is decided by its wrapper.
 */
#include "sdk/korvex_analytics.h"

#include <string>

#include "platform/base/log.h"
#include "platform/text/ascii_text.h"
#include "platform/text/number_format.h"
#include "platform/text/number_parse.h"
#include "sdk/ads_event.h"
#include "sdk/app_metrica_utils.h"
#include "sdk/apps_flyer_utils.h"
#include "sdk/firebase_utils.h"
#include "sdk/game_analytics_utils.h"
#include "sdk/video_ads_app_metrica_tracker.h"

namespace Korvex::SDK {

using engine::AdRevenueData;
using engine::AttributionValues;
using engine::EventParams;
using engine::MediationNetwork;

namespace {
using E = AnalyticsEvent;

std::string Text(std::string_view name) { return std::string(name); }
std::string OrEmpty(const std::optional<std::string>& text) { return text.value_or(std::string()); }

AnalyticsParams LevelParams(int level, int index) {
  return {{Text(E::ParamLevel), std::to_string(level)}, {Text(E::ParamIndex), std::to_string(index)}};
}

AnalyticsParams WaveParams(int level, int wave) {
  return {{Text(E::ParamLevel), std::to_string(level)}, {Text(E::ParamWave), std::to_string(wave)}};
}

// Formats without decimals, so 12.4 seconds is sent as "12".
std::string Seconds(double timeSeconds) { return engine::NumberFormat::Format(timeSeconds, "F0"); }

// Reaches Firebase and AppMetrica only; events for GameAnalytics or AppsFlyer need their own call
// beside it.
void SendEverywhere(std::string_view eventName, const AnalyticsParams* params) {
  FirebaseUtils::LogEventsAPI(eventName, params);
  AppMetricaUtils::LogEvent(eventName, params);
}

// All three services get the same parameter list. For GameAnalytics, level and wave also form the
// progression itself: level 5, wave 2 becomes the parts "5" and "w2", with both numbers repeated
// as custom fields.
void LogWave(std::string_view eventName, GaProgressionStatus status, int level, int wave) {
  const AnalyticsParams params = WaveParams(level, wave);
  FirebaseUtils::LogEventsAPI(eventName, &params);
  KorvexAnalytics::LogGameAnalyticsProgression(status, level, wave, std::nullopt, &params);
  AppMetricaUtils::LogEvent(eventName, &params);
}

// The integral part may group its digits with ','; the separators go before the number is read.
std::string WithoutThousandsSeparators(std::string_view text) {
  // Traced on "1,234.5": the comma follows a digit in the integral part and is dropped, the dot
  // ends that part, and "1234.5" remains. A comma before the first digit or after the dot or
  // exponent is kept, so the parser still sees it. Group sizes are not checked: "1,2,3" becomes
  // "123".
  std::string out;
  bool inIntegralPart = true;
  bool sawDigit = false;
  for (char c : text) {
    if (c == '.' || c == 'e' || c == 'E') inIntegralPart = false;
    if (c >= '0' && c <= '9') sawDigit = true;
    if (c == ',' && inIntegralPart && sawDigit) continue;
    out += c;
  }
  return out;
}
}  // namespace

void KorvexAnalytics::LogStartLoading() { SendEverywhere(E::StartLoading, nullptr); }

void KorvexAnalytics::LogCompleteLoading() { SendEverywhere(E::CompleteLoading, nullptr); }

void KorvexAnalytics::LogFirebase(std::string_view eventName, std::string_view paramName,
                                  const std::optional<std::string>& paramValue) {
  if (engine::AsciiText::IsBlank(eventName)) return;
  FirebaseUtils::LogEvent(eventName, paramName, paramValue);
}

void KorvexAnalytics::LogFirebaseParams(std::string_view eventName, const AnalyticsParams* param) {
  if (engine::AsciiText::IsBlank(eventName)) return;
  // An empty list is passed on as null, so both ways of saying "no parameters" look the same to
  // the wrapper.
  FirebaseUtils::LogEventsAPI(eventName, param && !param->empty() ? param : nullptr);
}

void KorvexAnalytics::LogAppsFlyer(std::string_view eventName, const AttributionValues& eventValues) {
  if (engine::AsciiText::IsBlank(eventName)) return;
  AppsFlyerUtils::LogEvents(eventName, eventValues);
}

void KorvexAnalytics::LogAppMetrica(std::string_view eventName, const AnalyticsParams* parameters) {
  if (engine::AsciiText::IsBlank(eventName)) return;
  AppMetricaUtils::LogEvent(eventName, parameters);
}

void KorvexAnalytics::LogAppMetrica(std::string_view eventName, std::string_view paramName,
                                    const std::optional<std::string>& paramValue) {
  if (engine::AsciiText::IsBlank(eventName)) return;
  if (paramName.empty()) {
    AppMetricaUtils::LogEvent(eventName, nullptr);
    return;
  }
  // An absent value is sent as empty text under its name. LogFirebase differs: it passes the
  // optional on, and an absent value there gives no parameter at all.
  const AnalyticsParams params{{Text(paramName), OrEmpty(paramValue)}};
  AppMetricaUtils::LogEvent(eventName, &params);
}

void KorvexAnalytics::LogStartLevel1() {
  FirebaseUtils::LogEventsAPI(E::StartLevel1, nullptr);
  // The parts are built as for any whole level, so this event falls under the same progression as
  // LogLevelStart for level 1, but without custom fields.
  GameAnalyticsUtils::LogProgression(GaProgressionStatus::Start, "1", GaWavePart(GaWholeLevelWave), {},
                                     std::nullopt, nullptr);
  AppMetricaUtils::LogEvent(E::StartLevel1, nullptr);
}

void KorvexAnalytics::LogCompleteLevel1() {
  FirebaseUtils::LogEventsAPI(E::CompleteLevel1, nullptr);
  GameAnalyticsUtils::LogProgression(GaProgressionStatus::Complete, "1", GaWavePart(GaWholeLevelWave), {},
                                     std::nullopt, nullptr);
  AppMetricaUtils::LogEvent(E::CompleteLevel1, nullptr);
}

void KorvexAnalytics::LogLevelStart(int level, int index) {
  const AnalyticsParams params = LevelParams(level, index);
  FirebaseUtils::LogEventsAPI(E::LevelStart, &params);
  LogGameAnalyticsProgression(GaProgressionStatus::Start, level, GaWholeLevelWave, std::nullopt, &params);
  // AppMetrica gets the level start under a name from AppMetricaEvent, while Firebase gets the one
  // from AnalyticsEvent. A change to one constant does not reach the other service.
  AppMetricaUtils::LogEvent(AppMetricaEvent::LevelStart, &params);
  // Comes after the event has been logged, so that the level start is part of what is sent.
  // LogLevelComplete ends the same way; LogLevelFail does not ask for a send.
  AppMetricaUtils::SendEventsBuffer();
}

void KorvexAnalytics::LogLevelFail(int level, int index, double timeSeconds) {
  AnalyticsParams params = LevelParams(level, index);
  params.emplace_back(Text(E::ParamTime), Seconds(timeSeconds));
  FirebaseUtils::LogEventsAPI(E::LevelFail, &params);
  LogGameAnalyticsProgression(GaProgressionStatus::Fail, level, GaWholeLevelWave, std::nullopt, &params);
  AppMetricaUtils::LogEvent(E::LevelFail, &params);
}

// The score goes to AppsFlyer and GameAnalytics only. Firebase and AppMetrica get level, index and
// time, with or without a score.
void KorvexAnalytics::LogLevelComplete(int level, int index, double timeSeconds, std::optional<int> score) {
  AnalyticsParams params = LevelParams(level, index);
  params.emplace_back(Text(E::ParamTime), Seconds(timeSeconds));
  FirebaseUtils::LogEventsAPI(E::LevelComplete, &params);

  AttributionValues achieved{{Text(E::ParamAfLevel), std::to_string(level)}};
  // Without a score the parameter is left out, not sent as 0, so a real score of 0 can be told
  // from none.
  if (score) achieved.emplace_back(Text(E::ParamAfScore), std::to_string(*score));
  AppsFlyerUtils::LogEvents(E::AfLevelAchieved, achieved);

  // A copy, because params is used again for AppMetrica below and must not pick up the score.
  // GameAnalytics gets the score twice: as the event's own score and as a custom field.
  AnalyticsParams fields = params;
  if (score) fields.emplace_back(Text(E::ParamAfScore), std::to_string(*score));
  LogGameAnalyticsProgression(GaProgressionStatus::Complete, level, GaWholeLevelWave, score, &fields);

  AppMetricaUtils::LogEvent(E::LevelComplete, &params);
  // AppMetrica gets two events for one completed level, with the same parameters under different
  // names.
  AppMetricaUtils::LogEvent(AppMetricaEvent::LevelFinish, &params);
  AppMetricaUtils::SendEventsBuffer();
}

void KorvexAnalytics::LogButtonClick(const std::optional<std::string>& source) {
  // The source parameter is present in each click event; a missing source is sent as empty text.
  const AnalyticsParams params{{Text(E::ParamSource), OrEmpty(source)}};
  SendEverywhere(E::ButtonClick, &params);
}

void KorvexAnalytics::LogWaveStart(int level, int wave) {
  LogWave(E::WaveStart, GaProgressionStatus::Start, level, wave);
}

void KorvexAnalytics::LogWaveFail(int level, int wave) {
  LogWave(E::WaveFail, GaProgressionStatus::Fail, level, wave);
}

void KorvexAnalytics::LogWaveComplete(int level, int wave) {
  LogWave(E::WaveComplete, GaProgressionStatus::Complete, level, wave);
}

void KorvexAnalytics::LogEarnVirtualCurrency(const std::optional<std::string>& name, double value,
                                             const std::optional<std::string>& source) {
  // Earning has no item name and asks for the amount to be repeated under the value parameter; the
  // spend calls pass false for that.
  LogVirtualCurrency(E::EarnVirtualCurrency, name, value, source, std::nullopt, true);
}

void KorvexAnalytics::LogEarnVirtualCurrency(const std::optional<std::string>& name, std::string_view value,
                                             const std::optional<std::string>& source) {
  // A text that cannot be read as a number does not stop the event: it goes out without its amount
  // parameters.
  LogVirtualCurrency(E::EarnVirtualCurrency, name, ParseVirtualCurrencyValue(E::EarnVirtualCurrency, value),
                     source, std::nullopt, true);
}

void KorvexAnalytics::LogSpendVirtualCurrency(const std::optional<std::string>& name, double value,
                                              const std::optional<std::string>& source,
                                              const std::optional<std::string>& itemName) {
  LogVirtualCurrency(E::SpendVirtualCurrency, name, value, source, itemName, false);
}

void KorvexAnalytics::LogSpendVirtualCurrency(const std::optional<std::string>& name, std::string_view value,
                                              const std::optional<std::string>& source,
                                              const std::optional<std::string>& itemName) {
  LogVirtualCurrency(E::SpendVirtualCurrency, name, ParseVirtualCurrencyValue(E::SpendVirtualCurrency, value),
                     source, itemName, false);
}

void KorvexAnalytics::LogCompleteRegistration(const std::optional<std::string>& registrationMethod) {
  AttributionValues values;
  // An absent or empty method only leaves out the parameter; the registration event is sent either
  // way.
  if (registrationMethod && !registrationMethod->empty())
    values.emplace_back(Text(E::ParamAfRegistrationMethod), *registrationMethod);
  AppsFlyerUtils::LogEvents(E::AfCompleteRegistration, values);
}

void KorvexAnalytics::SetCustomerUserId(std::string_view userId) {
  AppsFlyerUtils::SetCustomerUserId(userId);
}

void KorvexAnalytics::LogTutorialCompletion(bool success, const std::optional<std::string>& tutorialId) {
  // The flag travels as the text "true" or "false".
  AttributionValues values{{Text(E::ParamAfSuccess), success ? "true" : "false"}};
  if (tutorialId && !tutorialId->empty()) values.emplace_back(Text(E::ParamAfTutorialId), *tutorialId);
  AppsFlyerUtils::LogEvents(E::AfTutorialCompletion, values);
}

void KorvexAnalytics::LogAchievementUnlocked(const std::optional<std::string>& contentId,
                                             std::optional<int> level) {
  // The content id is always sent, as empty text when missing, while the level is left out when
  // absent.
  AttributionValues values{{Text(E::ParamContentId), OrEmpty(contentId)}};
  if (level) values.emplace_back(Text(E::ParamAfLevel), std::to_string(*level));
  AppsFlyerUtils::LogEvents(E::AfAchievementUnlocked, values);
}

void KorvexAnalytics::LogAdImpression(const AdImpressionData* data) {
  // An impression without a revenue figure is dropped for all services. A revenue of 0 is present
  // and is still reported.
  if (!data || !data->Revenue) return;
  const double revenue = *data->Revenue;
  const std::string network = data->AdNetwork.empty() ? "unknown" : data->AdNetwork;
  // For Firebase the instance name takes the place of the ad format when there is one. AppsFlyer
  // below gets the two apart, as placement and ad type. The reference is bound to a field of data,
  // so nothing is copied.
  const std::string& format = data->InstanceName.empty() ? data->AdFormat : data->InstanceName;
  FirebaseUtils::LogEvent("ad_impression", EventParams{{"ad_platform", std::string("mediation")},
                                                       {"ad_source", network},
                                                       {"ad_unit_name", data->AdUnit},
                                                       {"ad_format", format},
                                                       {"currency", std::string("USD")},
                                                       {"value", revenue}});

  AttributionValues additional;
  if (!data->AdUnit.empty()) additional.emplace_back("ad_unit", data->AdUnit);
  if (!data->AdFormat.empty()) additional.emplace_back("ad_type", data->AdFormat);
  if (!data->InstanceName.empty()) additional.emplace_back("placement", data->InstanceName);
  // Uses the network name after its fallback: an empty one has become "unknown", which matches no
  // known part and is mapped to Custom.
  const AdRevenueData revenueData{network, GetMediationNetworkFromAdNetwork(network), "USD", revenue};
  // Both arguments point to locals of this function, so they are valid only during the call. Null
  // stands for no additional values.
  AppsFlyerUtils::LogAdRevenue(&revenueData, additional.empty() ? nullptr : &additional);
  // Gets the original data, so the "unknown" fallback and the choice between instance name and
  // format do not apply here.
  AppMetricaUtils::LogAdRevenue(*data);
  engine::Log::Info("[KorvexAnalytics] Logged Ad Revenue: " + engine::NumberFormat::RoundTrip(revenue) +
                    " USD, network: " + network);
}

void KorvexAnalytics::LogVideoAdsAvailable(std::string_view adType, std::string_view placement,
                                           std::string_view result, bool hasConnection) {
  VideoAdsAppMetricaTracker::LogVideoAdsAvailable(adType, placement, result, hasConnection);
}

void KorvexAnalytics::LogVideoAdsStarted(std::string_view adType, std::string_view placement,
                                         std::string_view result, bool hasConnection) {
  VideoAdsAppMetricaTracker::LogVideoAdsStarted(adType, placement, result, hasConnection);
}

void KorvexAnalytics::LogVideoAdsWatch(std::string_view adType, std::string_view placement,
                                       std::string_view result, bool hasConnection) {
  VideoAdsAppMetricaTracker::LogVideoAdsWatch(adType, placement, result, hasConnection);
}

// The prefix keeps the part from ever being blank, which matters because
// GameAnalyticsUtils::LogProgression drops score and fields when the second and third parts are
// blank.
std::string KorvexAnalytics::GaWavePart(int wave) { return "w" + std::to_string(wave); }

// The third part is left blank, so LogProgression sends two parts. Level 7, wave 3 goes out as "7"
// and "w3", with score and fields when given.
void KorvexAnalytics::LogGameAnalyticsProgression(GaProgressionStatus status, int level, int wave,
                                                  std::optional<int> score, const AnalyticsParams* fields) {
  GameAnalyticsUtils::LogProgression(status, std::to_string(level), GaWavePart(wave), {}, score, fields);
}

std::optional<double> KorvexAnalytics::ParseVirtualCurrencyValue(std::string_view eventName,
                                                                 std::string_view value) {
  // A blank text counts as no value and gives no warning; only a text with content that fails to
  // parse is logged. "1,250" is read as 1250.
  if (engine::AsciiText::IsBlank(value)) return std::nullopt;
  if (std::optional<double> number = engine::ParseNumber<double>(WithoutThousandsSeparators(value)))
    return number;
  engine::Log::Warning("[KorvexAnalytics] " + Text(eventName) + ": value '" + Text(value) +
                       "' không phải số hợp lệ, bỏ qua param 'value'.");
  return std::nullopt;
}

void KorvexAnalytics::LogVirtualCurrency(std::string_view eventName,
                                         const std::optional<std::string>& currencyName,
                                         std::optional<double> value,
                                         const std::optional<std::string>& source,
                                         const std::optional<std::string>& itemName, bool sendValueParam) {
  EventParams firebase{{Text(E::ParamVirtualCurrencyName), OrEmpty(currencyName)},
                       {Text(E::ParamSource), OrEmpty(source)}};
  AnalyticsParams metrica{{Text(E::ParamVirtualCurrencyName), OrEmpty(currencyName)},
                          {Text(E::ParamSource), OrEmpty(source)}};
  // With no value both number parameters are left out, so an unreadable amount is not mistaken for
  // 0.
  if (value) {
    const std::string text = engine::NumberFormat::RoundTrip(*value);
    firebase.push_back({Text(E::ParamAmount), *value});
    metrica.emplace_back(Text(E::ParamAmount), text);
    if (sendValueParam) {
      firebase.push_back({Text(E::ParamValue), *value});
      metrica.emplace_back(Text(E::ParamValue), text);
    }
  }
  // An empty item name is treated like a missing one. Currency name and source, in contrast, are
  // always in the lists, if need be as empty text.
  if (itemName && !itemName->empty()) {
    firebase.push_back({Text(E::ParamItemName), *itemName});
    metrica.emplace_back(Text(E::ParamItemName), *itemName);
  }
  FirebaseUtils::LogEvent(eventName, firebase);
  AppMetricaUtils::LogEvent(eventName, &metrica);
}

// Looks for known name parts in the trimmed, lower-cased text; the first match wins, so the order
// of the tests matters. " Google AdMob " becomes "google admob" and gives GoogleAdMob. Blank and
// unknown names give Custom.
MediationNetwork KorvexAnalytics::GetMediationNetworkFromAdNetwork(std::string_view adNetwork) {
  if (engine::AsciiText::IsBlank(adNetwork)) return MediationNetwork::Custom;
  const std::string name = engine::AsciiText::Lower(engine::AsciiText::Trim(adNetwork));
  auto has = [&name](std::string_view part) { return name.find(part) != std::string::npos; };
  if (has("admob") || has("google")) return MediationNetwork::GoogleAdMob;
  if (has("applovin") || has("max")) return MediationNetwork::ApplovinMax;
  // Gives the same answer as the fallback, but has to stand before the later tests: a name holding
  // both "facebook" and "ironsource" ends here as Custom.
  if (has("meta") || has("facebook")) return MediationNetwork::Custom;
  if (has("chartboost")) return MediationNetwork::ChartBoost;
  if (has("fyber")) return MediationNetwork::Fyber;
  if (has("appodeal")) return MediationNetwork::Appodeal;
  if (has("admost")) return MediationNetwork::Admost;
  if (has("topon")) return MediationNetwork::Topon;
  if (has("tradplus")) return MediationNetwork::Tradplus;
  if (has("yandex")) return MediationNetwork::Yandex;
  if (has("ironsource")) return MediationNetwork::IronSource;
  return MediationNetwork::Custom;
}

}  // namespace Korvex::SDK
