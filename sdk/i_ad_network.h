// An ad network: a scene component that the ad manager finds on or under its own object and starts after
// consent. Its formats are absent until it has started, and for ever for a format it does not offer.
#pragma once

#include <functional>

#include "sdk/ad_enums.h"
#include "sdk/i_ad_format.h"

namespace Korvex::SDK {

class IAdNetwork {
 public:
  virtual ~IAdNetwork() = default;
  // Called by the network once its client has started and its formats exist.
  virtual std::function<void(IAdNetwork*)>& OnInitialized() = 0;
  virtual MediationProvider GetMediationProvider() const = 0;
  virtual void SetMediationProvider(MediationProvider provider) = 0;
  virtual IInterstitialAd* InterstitialAd() = 0;
  virtual IRewardedAd* RewardedAd() = 0;
  virtual IAppOpenAd* AppOpenAd() = 0;
  virtual IBannerAd* BannerAd() = 0;
  virtual INativeFullScreenAd* NativeFullScreenAd() = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize() = 0;
  virtual void SetConsent(bool isConsent) = 0;
};

}  // namespace Korvex::SDK
