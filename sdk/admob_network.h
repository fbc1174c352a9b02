// The AdMob network, the one network that starts anything: it configures and starts the ads client,
// creates its formats from the AdMob block of the ad configuration, preloads every placement and then
// reports that it has started. Without that block it logs an error and never starts.
#pragma once

#include "platform/services/ads_client.h"
#include "sdk/ad_network_base.h"

namespace Korvex::SDK {

struct AdmobAdsSettings;

class AdmobNetwork : public AdNetworkBase {
 public:
  AdmobNetwork() : AdNetworkBase(MediationProvider::Admob) {}

  // The AdMob block of the resolved configuration, or null.
  AdmobAdsSettings* Settings() const;
  void Initialize() override;
  // AdMob takes consent from the consent client itself.
  void SetConsent(bool) override {}

  static engine::AdRequestConfiguration BuildRequestConfiguration(const AdmobAdsSettings& settings);

 private:
  void OnClientStarted();

  bool starting_ = false;
};

}  // namespace Korvex::SDK
