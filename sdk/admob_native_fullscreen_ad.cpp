#include "sdk/admob_native_fullscreen_ad.h"

#include <utility>

#include "sdk/full_screen_native_ad_manager.h"

namespace Korvex::SDK {

AdmobNativeFullscreenAd::AdmobNativeFullscreenAd(AdUnitConfig config)
    : BaseAdFormat(std::move(config), AdUnitType::NativeAd, "Admob"),
      manager_(FullScreenNativeAdManager::Instance()) {
  FullScreenNativeAdManager* manager = Manager();
  if (!manager) return;
  manager->OnAdLoadedEvent().Add(
      [this](const std::string& unitId) { HandleLoadSuccess(unitId, RecordedWhere(unitId)); }, this);
  manager->OnAdLoadFailedEvent().Add(
      [this](const std::string& unitId, const std::string& error) {
        HandleLoadFailed(unitId, RecordedWhere(unitId), FloorOf(unitId), error);
      },
      this);
  manager->OnAdDisplayedEvent().Add(
      [this](const std::string&, const std::string& where) { NotifyAdDisplayed(where); }, this);
  manager->OnAdClosedEvent().Add(
      [this](const std::string&, const std::string& where) {
        NotifyAdClosed(where);
        Load(where);
      },
      this);
  manager->OnAdPaidEvent().Add(
      [this](const std::string& unitId, const std::string& where, double value) {
        TrackRevenue(unitId, where, "NativeFullscreen", value);
      },
      this);
}

AdmobNativeFullscreenAd::~AdmobNativeFullscreenAd() = default;

FullScreenNativeAdManager* AdmobNativeFullscreenAd::Manager() const { return manager_.Get(); }

std::string AdmobNativeFullscreenAd::RecordedWhere(const std::string& unitId) const {
  auto it = unitIdToWhere_.find(unitId);
  return it != unitIdToWhere_.end() ? it->second : "default";
}

bool AdmobNativeFullscreenAd::IsAvailable(const std::string& where) {
  FullScreenNativeAdManager* manager = Manager();
  if (!manager) return false;
  for (EcpmFloor floor : config_.GetActiveFloors()) {
    const std::string unit = UnitAt(where, floor);
    if (!unit.empty() && manager->IsAdReady(unit)) return true;
  }
  return false;
}

void AdmobNativeFullscreenAd::RequestAdInternal(const std::string& unitId, const std::string& where,
                                                EcpmFloor) {
  unitIdToWhere_[unitId] = where;
  if (FullScreenNativeAdManager* manager = Manager()) manager->RequestAd(unitId);
}

void AdmobNativeFullscreenAd::Show(const std::string& where, AdCallback, AdCallback onFail) {
  if (FullScreenNativeAdManager* manager = Manager()) {
    for (EcpmFloor floor : config_.GetActiveFloors()) {
      const std::string unit = UnitAt(where, floor);
      if (unit.empty() || !manager->IsAdReady(unit)) continue;
      manager->ShowFullScreenAd(unit, where);
      return;
    }
  }
  if (onFail) onFail();
  Load(where);
}

void AdmobNativeFullscreenAd::Hide() {
  if (FullScreenNativeAdManager* manager = Manager()) manager->ForceCloseAd();
}

}  // namespace Korvex::SDK
