// The AppLovin MAX network and its formats: registered when placed under the ad manager, never started.
#pragma once

#include "sdk/ad_network_base.h"
#include "sdk/shell_ad_formats.h"

namespace Korvex::SDK {

struct MaxAdsSettings;

class MaxNetwork : public AdNetworkBase {
 public:
  MaxNetwork() : AdNetworkBase(MediationProvider::Max) {}
  // The MAX block of the resolved configuration, or null.
  MaxAdsSettings* Settings() const;
  void Initialize() override {}
  void SetConsent(bool) override {}
};

class MaxInterstitialAd final : public ShellFullScreenAd<IInterstitialAd> {
 public:
  explicit MaxInterstitialAd(AdUnitConfig config)
      : ShellFullScreenAd(std::move(config), AdUnitType::Interstitial, "MAX") {}
};

class MaxRewardedAd final : public ShellFullScreenAd<IRewardedAd> {
 public:
  explicit MaxRewardedAd(AdUnitConfig config)
      : ShellFullScreenAd(std::move(config), AdUnitType::RewardedVideo, "MAX") {}
};

class MaxAppOpenAd final : public ShellFullScreenAd<IAppOpenAd> {
 public:
  explicit MaxAppOpenAd(AdUnitConfig config)
      : ShellFullScreenAd(std::move(config), AdUnitType::AppOpen, "MAX") {}
};

class MaxBannerAd final : public ShellBannerAd {
 public:
  explicit MaxBannerAd(AdUnitConfig config) : ShellBannerAd(std::move(config), "MAX") {}
};

}  // namespace Korvex::SDK
