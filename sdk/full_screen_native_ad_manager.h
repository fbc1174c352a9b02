// The one bridge to the native full-screen ad layer: it makes its link to the layer on the first request,
// and turns the layer's callbacks, which may come on any thread, into events raised on the main thread
// through the dispatcher. The layer has no display callback: the display is announced when the page is
// asked for. The closed and paid events carry the placement of the last show, read when they run.
#pragma once

#include <memory>
#include <string>

#include "core/mono_singleton.h"
#include "platform/services/native_fullscreen_client.h"
#include "sdk/ad_event.h"

namespace Korvex::SDK {

class FullScreenNativeAdManager : public Core::MonoSingleton<FullScreenNativeAdManager> {
 public:
  AdEvent<const std::string&>& OnAdLoadedEvent() { return onAdLoaded_; }
  AdEvent<const std::string&, const std::string&>& OnAdLoadFailedEvent() { return onAdLoadFailed_; }
  // (unit, placement)
  AdEvent<const std::string&, const std::string&>& OnAdClosedEvent() { return onAdClosed_; }
  AdEvent<const std::string&, const std::string&>& OnAdDisplayedEvent() { return onAdDisplayed_; }
  AdEvent<const std::string&, const std::string&, double>& OnAdPaidEvent() { return onAdPaid_; }
  AdEvent<const std::string&, const std::string&>& OnAdLogEvent() { return onAdLog_; }

  bool IsPersistent() const override { return true; }

  void RequestAd(const std::string& adUnit);
  // False before the first request and without a layer.
  bool IsAdReady(const std::string& adUnit) const;
  // Without a ready ad, requests one instead.
  void ShowFullScreenAd(const std::string& adUnit, const std::string& where);
  void ForceCloseAd();

  // Each queues the raise of its event on the dispatcher; safe from any thread, since the manager is only
  // reached through its reference once the action runs on the main thread.
  using Handle = engine::Ref<FullScreenNativeAdManager>;
  static void HandleAdLoaded(Handle manager, const std::string& unitId);
  static void HandleAdFailedToLoad(Handle manager, const std::string& unitId, const std::string& error);
  static void HandleAdDisplayed(Handle manager, const std::string& unitId, const std::string& where);
  static void HandleAdClosed(Handle manager, const std::string& unitId);
  static void HandleAdPaid(Handle manager, const std::string& unitId, double value);
  static void HandleAdLog(Handle manager, const std::string& unitId, const std::string& message);

  const std::string& CurrentShowingUnitId() const { return currentShowingUnitId_; }
  const std::string& CurrentShowingWhere() const { return currentShowingWhere_; }

 private:
  class Proxy;

  engine::NativeFullscreenClient* layer_ = nullptr;
  bool initialized_ = false;
  std::string currentShowingUnitId_;
  std::string currentShowingWhere_;
  AdEvent<const std::string&> onAdLoaded_;
  AdEvent<const std::string&, const std::string&> onAdLoadFailed_;
  AdEvent<const std::string&, const std::string&> onAdClosed_;
  AdEvent<const std::string&, const std::string&> onAdDisplayed_;
  AdEvent<const std::string&, const std::string&, double> onAdPaid_;
  AdEvent<const std::string&, const std::string&> onAdLog_;
};

}  // namespace Korvex::SDK
