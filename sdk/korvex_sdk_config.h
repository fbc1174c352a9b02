// The SDK configuration asset, read from the resources folder at "KorvexSDK/KorvexSdkConfig": the settings
// of the analytics services and the defaults of the remote configuration. Nothing writes it at run time.
#pragma once

#include <string>
#include <string_view>

#include <boost/describe/class.hpp>

namespace Korvex::SDK {

struct AppsFlyerSettings {
  std::string devKey;
  std::string appIdIOS;
  bool isDebug = false;
  bool getConversionData = false;
};
BOOST_DESCRIBE_STRUCT(AppsFlyerSettings, (), (devKey, appIdIOS, isDebug, getConversionData))

struct AppMetricaSettings {
  std::string apiKey;
  bool enableLogs = false;
  bool enableEventLogging = true;
};
BOOST_DESCRIBE_STRUCT(AppMetricaSettings, (), (apiKey, enableLogs, enableEventLogging))

struct RemoteConfigDefaults {
  int inter_capping_time = 120;
  int inter_start_level = 3;
  bool enable_rate_app = false;
  int level_start_show_rate_app = 5;
  bool no_internet_popup_enable = true;
  bool enable_banner = true;
  float native_cta_click_rate = 0.3f;
  // The resources path of the asset with further remote values; empty for none.
  std::string extraData;
};
BOOST_DESCRIBE_STRUCT(RemoteConfigDefaults, (),
                      (inter_capping_time, inter_start_level, enable_rate_app, level_start_show_rate_app,
                       no_internet_popup_enable, enable_banner, native_cta_click_rate, extraData))

class KorvexSdkConfig {
 public:
  static constexpr std::string_view AssetName = "KorvexSdkConfig";
  static constexpr std::string_view ResourcePath = "KorvexSDK/KorvexSdkConfig";

  std::string trackingUsageDescription;
  AppsFlyerSettings appsFlyer;
  AppMetricaSettings appMetrica;
  RemoteConfigDefaults remoteConfig;

  // The asset, loaded once; null (with one error line) when it is missing, until ClearCache.
  static KorvexSdkConfig* Instance();
  static KorvexSdkConfig* Resolve(KorvexSdkConfig* overrideAsset) {
    return overrideAsset ? overrideAsset : Instance();
  }
  static void ClearCache();
};
BOOST_DESCRIBE_STRUCT(KorvexSdkConfig, (), (trackingUsageDescription, appsFlyer, appMetrica, remoteConfig))

}  // namespace Korvex::SDK
