/*
 * Passes load, show and close requests to the native layer and brings its answers back as events.
 * Each load hands the layer its own callback object, whose methods go through the static handlers;
 * a handler queues an action on the dispatcher, and that action raises the event. The display
 * event takes the same path, but is started by the show itself.
 */
#include "sdk/full_screen_native_ad_manager.h"

#include "platform/base/log.h"
#include "sdk/main_thread_dispatcher.h"

namespace Korvex::SDK {

// The callback object of one load: it forwards to the manager with its unit id, from any thread.
class FullScreenNativeAdManager::Proxy final : public engine::NativeFullscreenCallback {
 public:
  Proxy(Handle manager, std::string unitId) : manager_(manager), unitId_(std::move(unitId)) {}

  void OnAdLoaded() override { HandleAdLoaded(manager_, unitId_); }
  void OnAdFailedToLoad(const std::string& error) override { HandleAdFailedToLoad(manager_, unitId_, error); }
  void OnAdClosed() override { HandleAdClosed(manager_, unitId_); }
  void OnAdPaid(double value) override { HandleAdPaid(manager_, unitId_, value); }
  void OnLog(const std::string& message) override { HandleAdLog(manager_, unitId_, message); }

 private:
  Handle manager_;
  std::string unitId_;
};

void FullScreenNativeAdManager::RequestAd(const std::string& adUnit) {
  // The layer is looked up once. The flag is set even when the lookup gives null, so without a
  // layer later requests end at the check below.
  if (!initialized_) {
    layer_ = engine::NativeFullscreenClient::Current();
    initialized_ = true;
  }
  if (!layer_) return;
  // The proxy owns a copy of the unit id, so an answer that arrives after this call has returned
  // can still name its unit.
  layer_->LoadAd(adUnit, std::make_shared<Proxy>(Handle(this), adUnit));
}

bool FullScreenNativeAdManager::IsAdReady(const std::string& adUnit) const {
  return layer_ && layer_->IsAdLoaded(adUnit);
}

void FullScreenNativeAdManager::ShowFullScreenAd(const std::string& adUnit, const std::string& where) {
  if (!IsAdReady(adUnit)) {
    RequestAd(adUnit);
    return;
  }
  // Stored before the layer is asked to show, because the closed and paid actions read the
  // placement from here.
  currentShowingUnitId_ = adUnit;
  currentShowingWhere_ = where;
  // Handed to the dispatcher before ShowAd, so the display is queued ahead of a close that this
  // show leads to.
  HandleAdDisplayed(Handle(this), adUnit, where);
  layer_->ShowAd(adUnit);
}

// Raises no event by itself: a closed event follows only if the layer answers with OnAdClosed.
void FullScreenNativeAdManager::ForceCloseAd() {
  if (layer_) layer_->HideAd();
}

namespace {
// Every event is raised by an action on the dispatcher, while the manager still exists.
template <typename F>
void OnMain(FullScreenNativeAdManager::Handle manager, F raise) {
  // The handlers capture their texts by value in raise, since the references they were given may
  // be gone when the action runs. If the manager has been destroyed by then, Get() gives null and
  // the event is dropped.
  MainThreadDispatcher::Enqueue([manager, raise] {
    if (FullScreenNativeAdManager* m = manager.Get()) raise(*m);
  });
}
}  // namespace

void FullScreenNativeAdManager::HandleAdLoaded(Handle manager, const std::string& unitId) {
  OnMain(manager, [unitId](FullScreenNativeAdManager& m) { m.onAdLoaded_.Raise(unitId); });
}

void FullScreenNativeAdManager::HandleAdFailedToLoad(Handle manager, const std::string& unitId,
                                                     const std::string& error) {
  OnMain(manager, [unitId, error](FullScreenNativeAdManager& m) { m.onAdLoadFailed_.Raise(unitId, error); });
}

void FullScreenNativeAdManager::HandleAdDisplayed(Handle manager, const std::string& unitId,
                                                  const std::string& where) {
  OnMain(manager, [unitId, where](FullScreenNativeAdManager& m) { m.onAdDisplayed_.Raise(unitId, where); });
}

void FullScreenNativeAdManager::HandleAdClosed(Handle manager, const std::string& unitId) {
  OnMain(manager,
         [unitId](FullScreenNativeAdManager& m) { m.onAdClosed_.Raise(unitId, m.currentShowingWhere_); });
}

void FullScreenNativeAdManager::HandleAdPaid(Handle manager, const std::string& unitId, double value) {
  OnMain(manager, [unitId, value](FullScreenNativeAdManager& m) {
    m.onAdPaid_.Raise(unitId, m.currentShowingWhere_, value);
  });
}

void FullScreenNativeAdManager::HandleAdLog(Handle manager, const std::string& unitId,
                                            const std::string& message) {
  OnMain(manager, [unitId, message](FullScreenNativeAdManager& m) {
    engine::Log::Info("<color=#00FF00>[Korvex-FullScreenNative (" + unitId + ")]</color> " + message);
    m.onAdLog_.Raise(unitId, message);
  });
}

}  // namespace Korvex::SDK
