// The names of the analytics events and parameters that the facade sends, and the progression status of
// the game-analytics events.
#pragma once

#include <string_view>

namespace Korvex::SDK {

// Holds the fixed texts that name analytics events, their parameters and some parameter values,
// grouped in two structs of constants, plus a scoped enum of progression numbers that needs an
// explicit cast to become an integer. The constants are views of string literals, so they stay
// valid for the whole run and can be kept without copying. The texts are what a receiving service
// sees: editing one starts a new event or parameter there instead of renaming the old one. Both
// structs have a LevelStart, so the struct name must be part of each use.
struct AnalyticsEvent {
  static constexpr std::string_view StartLoading = "start_loading";
  static constexpr std::string_view CompleteLoading = "complete_loading";
  static constexpr std::string_view LevelStart = "level_start";
  static constexpr std::string_view LevelFail = "level_fail";
  static constexpr std::string_view LevelComplete = "level_complete";
  static constexpr std::string_view ButtonClick = "button_click";
  static constexpr std::string_view WaveStart = "wave_start";
  static constexpr std::string_view WaveFail = "wave_fail";
  static constexpr std::string_view WaveComplete = "wave_complete";
  static constexpr std::string_view StartLevel1 = "start_level_1";
  static constexpr std::string_view CompleteLevel1 = "complete_level_1";
  static constexpr std::string_view EarnVirtualCurrency = "earn_virtual_currency";
  static constexpr std::string_view SpendVirtualCurrency = "spend_virtual_currency";
  static constexpr std::string_view AfCompleteRegistration = "af_complete_registration";
  static constexpr std::string_view AfLevelAchieved = "af_level_achieved";
  static constexpr std::string_view AfTutorialCompletion = "af_tutorial_completion";
  static constexpr std::string_view AfAchievementUnlocked = "af_achievement_unlocked";

  // Parameter keys start here. Level and score have AppsFlyer-style keys with the "af_" prefix
  // further down; "level" and "af_level" are separate keys and cannot stand in for each other.
  static constexpr std::string_view ParamVirtualCurrencyName = "virtual_currency_name";
  static constexpr std::string_view ParamValue = "value";
  static constexpr std::string_view ParamAmount = "amount";
  static constexpr std::string_view ParamItemName = "item_name";
  static constexpr std::string_view ParamSource = "source";
  static constexpr std::string_view ParamLevel = "level";
  static constexpr std::string_view ParamIndex = "index";
  static constexpr std::string_view ParamTime = "time";
  static constexpr std::string_view ParamWave = "wave";
  static constexpr std::string_view ParamAfLevel = "af_level";
  static constexpr std::string_view ParamAfScore = "af_score";
  static constexpr std::string_view ParamAfRegistrationMethod = "af_registration_method";
  static constexpr std::string_view ParamAfSuccess = "af_success";
  static constexpr std::string_view ParamAfTutorialId = "af_tutorial_id";
  static constexpr std::string_view ParamContentId = "content_id";
};

// A separate vocabulary from AnalyticsEvent: the end of a level is the single event "level_finish"
// here, where the other struct has "level_fail" and "level_complete".
struct AppMetricaEvent {
  static constexpr std::string_view LevelStart = "level_start";
  static constexpr std::string_view LevelFinish = "level_finish";
  static constexpr std::string_view VideoAdsAvailable = "video_ads_available";
  static constexpr std::string_view VideoAdsStarted = "video_ads_started";
  static constexpr std::string_view VideoAdsWatch = "video_ads_watch";

  static constexpr std::string_view ParamPlacement = "placement";
  static constexpr std::string_view ParamAdType = "ad_type";
  static constexpr std::string_view ParamResult = "result";
  static constexpr std::string_view ParamConnection = "connection";

  // Values for the ad type parameter, not keys. The ad tracker passes the same two texts as its
  // own literals, so a change here has to be made there too.
  static constexpr std::string_view AdTypeRewarded = "rewarded";
  static constexpr std::string_view AdTypeInterstitial = "interstitial";

  // Values for the result parameter. The tracker also writes "start", "failed" and "watched" as
  // literals, which must stay equal to these.
  static constexpr std::string_view ResultSuccess = "success";
  static constexpr std::string_view ResultNotAvailable = "not_available";
  static constexpr std::string_view ResultStart = "start";
  static constexpr std::string_view ResultFailed = "failed";
  static constexpr std::string_view ResultWatched = "watched";
  static constexpr std::string_view ResultCanceled = "canceled";
};

// The same numbers as the game-analytics client's own progression status.
enum class GaProgressionStatus { Start = 1, Complete = 2, Fail = 3 };

}  // namespace Korvex::SDK
