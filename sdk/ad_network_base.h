// What every ad network component shares: its provider, its started flag, its started callback and the
// slots of its five formats, which stay empty until the network has started.
#pragma once

#include <functional>
#include <memory>

#include "platform/scene/component.h"
#include "sdk/i_ad_network.h"

namespace Korvex::SDK {

class KorvexAdsConfig;

class AdNetworkBase : public engine::Component, public IAdNetwork {
 public:
  // Read instead of the asset when set.
  KorvexAdsConfig* configOverride = nullptr;

  std::function<void(IAdNetwork*)>& OnInitialized() override { return onInitialized_; }
  MediationProvider GetMediationProvider() const override { return provider_; }
  void SetMediationProvider(MediationProvider provider) override { provider_ = provider; }
  IInterstitialAd* InterstitialAd() override { return interstitial_.get(); }
  IRewardedAd* RewardedAd() override { return rewarded_.get(); }
  IAppOpenAd* AppOpenAd() override { return appOpen_.get(); }
  IBannerAd* BannerAd() override { return banner_.get(); }
  INativeFullScreenAd* NativeFullScreenAd() override { return native_.get(); }
  bool IsInitialized() const override { return initialized_; }

 protected:
  explicit AdNetworkBase(MediationProvider provider) : provider_(provider) {}

  std::function<void(IAdNetwork*)> onInitialized_;
  MediationProvider provider_;
  bool initialized_ = false;
  std::unique_ptr<IInterstitialAd> interstitial_;
  std::unique_ptr<IRewardedAd> rewarded_;
  std::unique_ptr<IAppOpenAd> appOpen_;
  std::unique_ptr<IBannerAd> banner_;
  std::unique_ptr<INativeFullScreenAd> native_;
};

}  // namespace Korvex::SDK
