// The AdMob network's banner: one face over the standard banner and the native banner bridge, which share
// the banner unit config. Each placement is served by the one its banner format names; the events of both
// are raised again here. When a native banner is closed, a loaded standard banner takes its place and the
// swap is announced (AdsEvent::OnBannerSwap).
#pragma once

#include <memory>
#include <string>

#include "sdk/admob_banner_ad.h"
#include "sdk/admob_native_banner_bridge.h"

namespace Korvex::SDK {

class AdmobBannerDispatcher final : public virtual IBannerAd {
 public:
  explicit AdmobBannerDispatcher(AdUnitConfig config);

  WhereEvent& OnAdLoaded() override { return onAdLoaded_; }
  WhereErrorEvent& OnAdLoadFailed() override { return onAdLoadFailed_; }
  WhereEvent& OnAdDisplayed() override { return onAdDisplayed_; }
  WhereErrorEvent& OnAdDisplayFailed() override { return onAdDisplayFailed_; }
  WhereEvent& OnAdClosed() override { return onAdClosed_; }

  void Load(const std::string& where) override { GetTarget(where).Load(where); }
  void LoadAll() override;
  bool IsAvailable(const std::string& where) override { return GetTarget(where).IsAvailable(where); }
  void Show(const std::string& where) override { GetTarget(where).Show(where); }
  void Hide(const std::string& where) override { GetTarget(where).Hide(where); }
  void Restore(const std::string& where) override { GetTarget(where).Restore(where); }

  // The native bridge for a NativeOverlay placement, else the standard banner.
  IBannerAd& GetTarget(const std::string& where);
  AdmobBannerAd& StandardBanner() { return *standardBanner_; }
  AdmobNativeBannerBridge& NativeBanner() { return *nativeExpandBanner_; }

 private:
  void Forward(IBannerAd& inner);
  void OnCollapsedNativeBanner(const std::string& where);

  std::unique_ptr<AdmobBannerAd> standardBanner_;
  std::unique_ptr<AdmobNativeBannerBridge> nativeExpandBanner_;
  AdUnitConfig config_;
  WhereEvent onAdLoaded_;
  WhereErrorEvent onAdLoadFailed_;
  WhereEvent onAdDisplayed_;
  WhereErrorEvent onAdDisplayFailed_;
  WhereEvent onAdClosed_;
};

}  // namespace Korvex::SDK
