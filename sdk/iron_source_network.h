// The IronSource LevelPlay network and its formats: registered when placed under the ad manager, never
// started.
#pragma once

#include "sdk/ad_network_base.h"
#include "sdk/shell_ad_formats.h"

namespace Korvex::SDK {

struct IronSourceAdsSettings;

class IronSourceNetwork : public AdNetworkBase {
 public:
  IronSourceNetwork() : AdNetworkBase(MediationProvider::IronSource) {}
  // The LevelPlay block of the resolved configuration, or null.
  IronSourceAdsSettings* Settings() const;
  void Initialize() override {}
  void SetConsent(bool) override {}
};

class IronSourceInterstitialAd final : public ShellFullScreenAd<IInterstitialAd> {
 public:
  explicit IronSourceInterstitialAd(AdUnitConfig config)
      : ShellFullScreenAd(std::move(config), AdUnitType::Interstitial, "LevelPlay") {}
};

class IronSourceRewardedAd final : public ShellFullScreenAd<IRewardedAd> {
 public:
  explicit IronSourceRewardedAd(AdUnitConfig config)
      : ShellFullScreenAd(std::move(config), AdUnitType::RewardedVideo, "LevelPlay") {}
};

class IronSourceBannerAd final : public ShellBannerAd {
 public:
  explicit IronSourceBannerAd(AdUnitConfig config) : ShellBannerAd(std::move(config), "LevelPlay") {}
};

}  // namespace Korvex::SDK
