// The banner format of placements whose banner format is NativeOverlay: a native ad loaded and drawn by the
// native banner layer, always at the All floor. Each load registers a callback object with the layer; its
// callbacks may come on any thread and only queue work on the main-thread dispatcher. A native banner is
// shown once per load; when the player closes it the bridge announces the collapse and loads again.
// Without a native banner layer in the build, nothing is ever available and nothing loads.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/services/native_banner_client.h"
#include "sdk/base_ad_format.h"

namespace Korvex::SDK {

class AdmobNativeBannerBridge final : public BaseAdFormat, public virtual IBannerAd {
 public:
  explicit AdmobNativeBannerBridge(AdUnitConfig config);

  // Raised with the placement of the load when the native banner closes.
  WhereEvent& OnCollapsedNativeBanner() { return onCollapsedNativeBanner_; }
  bool HasLayer() const { return layer_ != nullptr; }

  void Load(const std::string& where) override {
    if (layer_) LoadByFloor(where, EcpmFloor::All);
  }
  bool IsAvailable(const std::string& where) override;
  void Show(const std::string& where) override;
  void Hide(const std::string& where) override;
  void Restore(const std::string& where) override { Show(where); }
  // The placement last requested or shown for the unit; "default" for none.
  std::string WhereOf(const std::string& unitId) const;

 protected:
  void RequestAdInternal(const std::string& unitId, const std::string& where, EcpmFloor floor) override;

 private:
  class Proxy;

  engine::NativeBannerClient* layer_;
  WhereEvent onCollapsedNativeBanner_;
  std::map<std::string, bool> isLoaded_;
  std::map<std::string, bool> isLoading_;
  std::map<std::string, std::shared_ptr<engine::NativeBannerCallback>> proxies_;
  std::map<std::string, std::string> whereByUnitId_;
};

// Hands the call-to-action click rate to both native ad layers.
class NativeAdConfigBridge {
 public:
  // Clamped to 0..100. A build without a layer skips that layer alone.
  static void SetGlobalCtaClickRate(int ratePercent);
};

}  // namespace Korvex::SDK
