// The native banner layer: native ads loaded and drawn as a banner outside the game's canvas, each load
// answered on the callback object passed with it. A real layer calls back on threads of its own, so
// callbacks must only hand their work to the main thread. A build may have no such layer (Current() is
// null); then only native banners are unavailable.
#pragma once

#include <memory>
#include <string>

namespace engine {

class NativeBannerCallback {
 public:
  virtual ~NativeBannerCallback() = default;
  virtual void OnLoaded() = 0;
  virtual void OnFailed(const std::string& error) = 0;
  virtual void OnDisplayed() = 0;
  // The player closed (collapsed) the banner.
  virtual void OnClosed() = 0;
  virtual void OnClicked() = 0;
  // The revenue of an impression, in currency units.
  virtual void OnPaid(double value) = 0;
  virtual void OnLog(const std::string& message) = 0;
};

class NativeBannerClient {
 public:
  virtual ~NativeBannerClient() = default;

  // The installed layer: the local one unless another (or none) was installed.
  static NativeBannerClient* Current();
  // Installs a layer the caller keeps alive; null means the build has none.
  static void Install(NativeBannerClient* client);
  static void InstallLocal();

  // Answered by exactly one of OnLoaded or OnFailed on `callback`.
  virtual void LoadAd(const std::string& unitId, std::shared_ptr<NativeBannerCallback> callback) = 0;
  // Shows the ad loaded with `callback`; `collapsibleTop` puts the collapse control at the top.
  virtual void ShowAd(bool collapsibleTop, std::shared_ptr<NativeBannerCallback> callback) = 0;
  // Removes whatever native banner is shown.
  virtual void HideAd() = 0;
  // The call-to-action click rate in percent, 0 to 100; the layer applies it to its own layouts.
  virtual void SetCtaClickRate(int percent) = 0;
};

}  // namespace engine
