// The local native ad layers: they open no connection and follow the ads client's fill steering
// (LocalAds::FillOf). Loads answer on the next frame. A shown native banner draws in the banner strip with
// a "collapseButton" that closes it; a shown native full-screen ad is the placeholder card AdCard of kind
// "Native". Each showing is paid 0.01 (10,000 micros). The click rate is kept as given and used for nothing
// else: no click is ever made up.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/scene/ref.h"
#include "platform/services/native_banner_client.h"
#include "platform/services/native_fullscreen_client.h"

namespace engine {

class AdCard;

class LocalNativeBanner final : public NativeBannerClient {
 public:
  static constexpr double kPaidValue = 0.01;

  static LocalNativeBanner& Instance();
  int CtaClickRate() const { return ctaClickRate_; }
  // The units whose ad is loaded and not yet shown.
  bool IsLoaded(const std::string& unitId) const;

  void LoadAd(const std::string& unitId, std::shared_ptr<NativeBannerCallback> callback) override;
  void ShowAd(bool collapsibleTop, std::shared_ptr<NativeBannerCallback> callback) override;
  void HideAd() override;
  void SetCtaClickRate(int percent) override { ctaClickRate_ = percent; }

 private:
  LocalNativeBanner() = default;

  std::map<std::string, std::weak_ptr<NativeBannerCallback>> loaded_;
  int ctaClickRate_ = 0;
};

class LocalNativeFullscreen final : public NativeFullscreenClient {
 public:
  static constexpr double kPaidValue = 0.01;

  static LocalNativeFullscreen& Instance();
  int CtaClickRate() const { return ctaClickRate_; }

  void LoadAd(const std::string& unitId, std::shared_ptr<NativeFullscreenCallback> callback) override;
  bool IsAdLoaded(const std::string& unitId) const override;
  void ShowAd(const std::string& unitId) override;
  void HideAd() override;
  void SetCtaClickRate(int percent) override { ctaClickRate_ = percent; }

 private:
  LocalNativeFullscreen() = default;

  std::map<std::string, std::weak_ptr<NativeFullscreenCallback>> loaded_;
  Ref<AdCard> card_;
  int ctaClickRate_ = 0;
};

}  // namespace engine
