// The ad configuration asset, read from the resources folder at "KorvexSDK/KorvexAdsConfig": the order in
// which the ad manager asks its networks, the native click rate, the app-open cold-start rule, and one
// block per network with its ad units. Nothing writes it at run time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "sdk/ad_enums.h"
#include "sdk/ad_unit_config.h"

namespace Korvex::SDK {

// The unit configs of one network's five formats.
struct AdUnitConfigSet {
  AdUnitConfig banner;
  AdUnitConfig interstitial;
  AdUnitConfig rewarded;
  AdUnitConfig appOpen;
  AdUnitConfig nativeAd;

  // Null for a value outside the five.
  AdUnitConfig* Get(AdUnitType type);
  const AdUnitConfig* Get(AdUnitType type) const;
  // Banner, interstitial, rewarded, app open, native.
  std::vector<AdUnitConfig*> All();
  bool MigrateLegacyEntries();
};
BOOST_DESCRIBE_STRUCT(AdUnitConfigSet, (), (banner, interstitial, rewarded, appOpen, nativeAd))

struct AdmobAdsSettings {
  std::string appIdAndroid;
  std::string appIdIOS;
  std::vector<std::string> testDevices;
  bool showMediationInspector = false;
  ChildDirectedTreatment tagForChildDirectedTreatment = ChildDirectedTreatment::Unspecified;
  UnderAgeOfConsent tagForUnderAgeOfConsent = UnderAgeOfConsent::Unspecified;
  AdContentRating maxAdContentRating = AdContentRating::Unspecified;
  // In a debug build the consent request pretends the device is in the EEA.
  bool umpDebugForceEea = false;
  std::vector<std::string> umpTestDeviceHashedIds;
  AdUnitConfigSet units;
};
BOOST_DESCRIBE_STRUCT(AdmobAdsSettings, (),
                      (appIdAndroid, appIdIOS, testDevices, showMediationInspector,
                       tagForChildDirectedTreatment, tagForUnderAgeOfConsent, maxAdContentRating,
                       umpDebugForceEea, umpTestDeviceHashedIds, units))

struct MaxAdsSettings {
  std::string sdkKey;
  bool showMediationDebugger = false;
  AdUnitConfigSet units;
};
BOOST_DESCRIBE_STRUCT(MaxAdsSettings, (), (sdkKey, showMediationDebugger, units))

struct IronSourceAdsSettings {
  std::string appKey;
  AdUnitConfigSet units;
};
BOOST_DESCRIBE_STRUCT(IronSourceAdsSettings, (), (appKey, units))

class KorvexAdsConfig {
 public:
  static constexpr std::string_view ResourceFolder = "KorvexSDK";
  static constexpr std::string_view AssetName = "KorvexAdsConfig";
  static constexpr std::string_view ResourcePath = "KorvexSDK/KorvexAdsConfig";

  std::vector<MediationProvider> mediationPriority{MediationProvider::Admob, MediationProvider::Max,
                                                   MediationProvider::IronSource};
  // Percent, 0 to 100.
  int nativeCtaClickRate = 30;
  bool appOpenOnColdStart = false;
  AdmobAdsSettings admob;
  MaxAdsSettings max;
  IronSourceAdsSettings ironSource;

  // The asset, loaded once; null (with one error line) when it is missing, until ClearCache.
  static KorvexAdsConfig* Instance();
  // The override when given, else Instance().
  static KorvexAdsConfig* Resolve(KorvexAdsConfig* overrideAsset) {
    return overrideAsset ? overrideAsset : Instance();
  }
  static void ClearCache();
  // Converts the older flat unit lists of all three networks; true when any changed.
  bool MigrateLegacyEntries();
};
BOOST_DESCRIBE_STRUCT(KorvexAdsConfig, (),
                      (mediationPriority, nativeCtaClickRate, appOpenOnColdStart, admob, max, ironSource))

}  // namespace Korvex::SDK
