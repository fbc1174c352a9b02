#include "sdk/admob_native_banner_bridge.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "platform/base/log.h"
#include "platform/services/native_fullscreen_client.h"
#include "sdk/main_thread_dispatcher.h"

namespace Korvex::SDK {

// The callback object of one load: every call, from whatever thread, only queues its action.
class AdmobNativeBannerBridge::Proxy final : public engine::NativeBannerCallback {
 public:
  std::function<void()> onLoaded, onDisplayed, onClosed, onClicked;
  std::function<void(const std::string&)> onFailed, onLog;
  std::function<void(double)> onPaid;

  void OnLoaded() override { Queue(onLoaded); }
  void OnFailed(const std::string& error) override { Queue(onFailed, error); }
  void OnDisplayed() override { Queue(onDisplayed); }
  void OnClosed() override { Queue(onClosed); }
  void OnClicked() override { Queue(onClicked); }
  void OnPaid(double value) override { Queue(onPaid, value); }
  void OnLog(const std::string& message) override { Queue(onLog, message); }

 private:
  template <typename F, typename... A>
  static void Queue(const F& action, A... args) {
    if (!action) return;
    MainThreadDispatcher::Enqueue([action, args...] { action(args...); });
  }
};

AdmobNativeBannerBridge::AdmobNativeBannerBridge(AdUnitConfig config)
    : BaseAdFormat(std::move(config), AdUnitType::Banner, "Admob_NativeBridge"),
      layer_(engine::NativeBannerClient::Current()) {}

bool AdmobNativeBannerBridge::IsAvailable(const std::string& where) {
  auto it = isLoaded_.find(UnitAt(where, EcpmFloor::All));
  return it != isLoaded_.end() && it->second;
}

std::string AdmobNativeBannerBridge::WhereOf(const std::string& unitId) const {
  auto it = whereByUnitId_.find(unitId);
  return it != whereByUnitId_.end() ? it->second : "default";
}

void AdmobNativeBannerBridge::RequestAdInternal(const std::string& unitId, const std::string& where,
                                                EcpmFloor floor) {
  if (!layer_ || isLoading_[unitId]) return;
  isLoading_[unitId] = true;
  isLoaded_[unitId] = false;
  whereByUnitId_[unitId] = WaterfallKey(where);

  engine::Ref<AdmobNativeBannerBridge> self(this);
  auto proxy = std::make_shared<Proxy>();
  proxy->onLoaded = [self, unitId, where] {
    if (AdmobNativeBannerBridge* bridge = self.Get()) {
      bridge->isLoading_[unitId] = false;
      bridge->isLoaded_[unitId] = true;
      bridge->HandleLoadSuccess(unitId, where);
    }
  };
  proxy->onFailed = [self, unitId, where, floor](const std::string& error) {
    if (AdmobNativeBannerBridge* bridge = self.Get()) {
      bridge->isLoading_[unitId] = false;
      bridge->isLoaded_[unitId] = false;
      bridge->HandleLoadFailed(unitId, where, floor, error);
    }
  };
  proxy->onDisplayed = [self, where] {
    if (AdmobNativeBannerBridge* bridge = self.Get()) bridge->NotifyAdDisplayed(where);
  };
  proxy->onClosed = [self, unitId, where] {
    AdmobNativeBannerBridge* bridge = self.Get();
    if (!bridge) return;
    bridge->isLoaded_[unitId] = false;
    bridge->NotifyAdClosed(where);
    bridge->onCollapsedNativeBanner_.Raise(where);
    bridge->Load(where);
  };
  proxy->onClicked = [] {};
  proxy->onPaid = [self, unitId, where](double value) {
    if (AdmobNativeBannerBridge* bridge = self.Get())
      bridge->TrackRevenue(unitId, where, "NativeBanner_Android", value);
  };
  proxy->onLog = [](const std::string& message) {
    engine::Log::Info("<color=#00FF00>[Korvex-NativeBanner]</color> " + message);
  };
  proxies_[unitId] = proxy;
  layer_->LoadAd(unitId, proxy);
}

void AdmobNativeBannerBridge::Show(const std::string& where) {
  const AdUnitIdEntry entry = config_.GetEntry(AdUnitType::Banner, where, EcpmFloor::All);
  whereByUnitId_[entry.Id] = WaterfallKey(where);
  if (!IsAvailable(where)) {
    Load(where);
    return;
  }
  auto proxy = proxies_.find(entry.Id);
  if (!layer_ || proxy == proxies_.end()) return;
  layer_->ShowAd(entry.CollapsiblePlacement == CollapsibleBannerPlacement::Top, proxy->second);
  // Shown once per load: showing it again starts with a new load.
  isLoaded_[entry.Id] = false;
}

void AdmobNativeBannerBridge::Hide(const std::string& where) {
  const std::string unit = UnitAt(where, EcpmFloor::All);
  isLoaded_[unit] = false;
  isLoading_[unit] = false;
  if (layer_) layer_->HideAd();
}

void NativeAdConfigBridge::SetGlobalCtaClickRate(int ratePercent) {
  const int rate = std::clamp(ratePercent, 0, 100);
  if (engine::NativeBannerClient* banner = engine::NativeBannerClient::Current())
    banner->SetCtaClickRate(rate);
  if (engine::NativeFullscreenClient* page = engine::NativeFullscreenClient::Current())
    page->SetCtaClickRate(rate);
}

}  // namespace Korvex::SDK
