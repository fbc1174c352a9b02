// The native full-screen ad layer: native ads loaded by unit and drawn as a full-screen page outside the
// game's canvas. Each load is answered on the callback object passed with it; a real layer calls back on
// threads of its own. A build may have no such layer (Current() is null).
#pragma once

#include <memory>
#include <string>

namespace engine {

class NativeFullscreenCallback {
 public:
  virtual ~NativeFullscreenCallback() = default;
  virtual void OnAdLoaded() = 0;
  virtual void OnAdFailedToLoad(const std::string& error) = 0;
  virtual void OnAdClosed() = 0;
  // The revenue of an impression, in currency units.
  virtual void OnAdPaid(double value) = 0;
  virtual void OnLog(const std::string& message) = 0;
};

class NativeFullscreenClient {
 public:
  virtual ~NativeFullscreenClient() = default;

  // The installed layer: the local one unless another (or none) was installed.
  static NativeFullscreenClient* Current();
  // Installs a layer the caller keeps alive; null means the build has none.
  static void Install(NativeFullscreenClient* client);
  static void InstallLocal();

  // Answered by exactly one of OnAdLoaded or OnAdFailedToLoad on `callback`.
  virtual void LoadAd(const std::string& unitId, std::shared_ptr<NativeFullscreenCallback> callback) = 0;
  // Whether an ad of the unit is loaded and can be shown now.
  virtual bool IsAdLoaded(const std::string& unitId) const = 0;
  virtual void ShowAd(const std::string& unitId) = 0;
  // Closes the page that is shown; its closed callback follows.
  virtual void HideAd() = 0;
  // The call-to-action click rate in percent, 0 to 100; the layer applies it to its own layouts.
  virtual void SetCtaClickRate(int percent) = 0;
};

}  // namespace engine
