#include "sdk/admob_banner_dispatcher.h"

#include "sdk/ads_event.h"

namespace Korvex::SDK {

AdmobBannerDispatcher::AdmobBannerDispatcher(AdUnitConfig config)
    : standardBanner_(std::make_unique<AdmobBannerAd>(config)),
      nativeExpandBanner_(std::make_unique<AdmobNativeBannerBridge>(config)),
      config_(std::move(config)) {
  Forward(*standardBanner_);
  Forward(*nativeExpandBanner_);
  // Both inner formats live exactly as long as this dispatcher, so `this` stays valid in their listeners.
  nativeExpandBanner_->OnCollapsedNativeBanner().Add(
      [this](const std::string& where) { OnCollapsedNativeBanner(where); });
}

void AdmobBannerDispatcher::Forward(IBannerAd& inner) {
  inner.OnAdLoaded().Add([this](const std::string& where) { onAdLoaded_.Raise(where); });
  inner.OnAdLoadFailed().Add(
      [this](const std::string& where, const std::string& error) { onAdLoadFailed_.Raise(where, error); });
  inner.OnAdDisplayed().Add([this](const std::string& where) { onAdDisplayed_.Raise(where); });
  inner.OnAdDisplayFailed().Add(
      [this](const std::string& where, const std::string& error) { onAdDisplayFailed_.Raise(where, error); });
  inner.OnAdClosed().Add([this](const std::string& where) { onAdClosed_.Raise(where); });
}

IBannerAd& AdmobBannerDispatcher::GetTarget(const std::string& where) {
  if (config_.GetEntry(AdUnitType::Banner, where, EcpmFloor::All).BannerFormat ==
      BannerFormatType::NativeOverlay)
    return *nativeExpandBanner_;
  return *standardBanner_;
}

void AdmobBannerDispatcher::LoadAll() {
  for (const std::string& where : config_.GetAllPlacements()) GetTarget(where).Load(where);
}

void AdmobBannerDispatcher::OnCollapsedNativeBanner(const std::string& where) {
  for (const std::string& placement : config_.GetAllPlacements()) {
    if (!standardBanner_->IsAvailable(placement)) continue;
    standardBanner_->Show(placement);
    AdsEvent::RaiseBannerSwap(where, placement);
    return;
  }
  AdsEvent::RaiseBannerSwap(where, "");
}

}  // namespace Korvex::SDK
