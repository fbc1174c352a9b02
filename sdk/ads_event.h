// How the ad formats report paid impressions and banner swaps to the ad manager and the analytics facade,
// and the event and parameter names of the ad layer's analytics. Raised on the main thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/ad_event.h"

namespace Korvex::SDK {

// One paid impression.
struct AdImpressionData {
  std::string AdNetwork;          // "Admob" for the AdMob formats
  std::string AdUnit;             // the ad unit id
  std::string InstanceName;       // the placement
  std::string AdFormat;           // the format's revenue name ("Rewarded_High", "Banner")
  std::optional<double> Revenue;  // US dollars
};

class AdsEvent {
 public:
  static AdEvent<const AdImpressionData&>& OnImpressionDataReady();
  // (last placement, new placement): a closed native banner was replaced by a standard one ("" for none).
  static AdEvent<const std::string&, const std::string&>& OnBannerSwap();

  static void RaiseImpressionDataReady(const AdImpressionData& data);
  static void RaiseBannerSwap(const std::string& lastWhere, const std::string& currentWhere);

  static constexpr std::string_view InterCompleteLoad = "ad_inter_complete_load";
  static constexpr std::string_view InterLoadFail = "ad_inter_load_fail";
  static constexpr std::string_view InterShow = "ad_inter_show";
  static constexpr std::string_view InterShowComplete = "ad_inter_show_complete";
  static constexpr std::string_view RewardCompleteLoad = "ad_rewarded_complete_load";
  static constexpr std::string_view RewardLoadFail = "ad_rewarded_load_fail";
  static constexpr std::string_view RewardShow = "ad_rewarded_show";
  static constexpr std::string_view RewardShowComplete = "ad_rewarded_show_complete";
  static constexpr std::string_view AdsRequest = "ads_request";
  static constexpr std::string_view AdsAvailable = "ads_available";
  static constexpr std::string_view AdsShowSuccess = "ads_show_success";
  static constexpr std::string_view AdsShowFail = "ads_show_fail";
  static constexpr std::string_view AfInterShow = "af_inters_show";
  static constexpr std::string_view AfInterDisplayed = "af_inters_displayed";
  static constexpr std::string_view AfRewardShow = "af_rewarded_show";
  static constexpr std::string_view AfRewardDisplayed = "af_rewarded_displayed";
  static constexpr std::string_view ParamWhere = "where";
  static constexpr std::string_view ParamLevel = "level";
  static constexpr std::string_view ParamSource = "source";
  static constexpr std::string_view ParamAdType = "ad_type";
  static constexpr std::string_view ParamPlacement = "placement";
  static constexpr std::string_view ParamAfLevel = "af_level";
  static constexpr std::string_view AdTypeBanner = "banner";
  static constexpr std::string_view AdTypeInterstitial = "interstitial";
  static constexpr std::string_view AdTypeRewardedVideo = "rewarded_video";
  static constexpr std::string_view AdTypeAppOpen = "app_open";
  static constexpr std::string_view AdTypeNativeAd = "native_ad";
};

}  // namespace Korvex::SDK
