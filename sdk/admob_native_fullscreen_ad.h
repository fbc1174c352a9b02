// The native full-screen format: resolves placements to units, runs the floor waterfall over the native
// full-screen manager and raises the format events. It reports failure when nothing is ready and never
// reports success; the display is announced when the page is asked for.
#pragma once

#include <map>
#include <string>

#include "sdk/base_ad_format.h"

namespace Korvex::SDK {

class FullScreenNativeAdManager;

class AdmobNativeFullscreenAd final : public BaseAdFormat, public virtual INativeFullScreenAd {
 public:
  // Subscribes to the manager, making it when there is none.
  explicit AdmobNativeFullscreenAd(AdUnitConfig config);
  ~AdmobNativeFullscreenAd() override;

  bool IsAvailable(const std::string& where) override;
  void Show(const std::string& where, AdCallback onSuccess, AdCallback onFail) override;
  void Hide() override;

 protected:
  void RequestAdInternal(const std::string& unitId, const std::string& where, EcpmFloor floor) override;

 private:
  FullScreenNativeAdManager* Manager() const;
  std::string RecordedWhere(const std::string& unitId) const;

  engine::Ref<FullScreenNativeAdManager> manager_;
  std::map<std::string, std::string> unitIdToWhere_;
};

// Formats that never have an ad, for a network without such a format.
class DummyAppOpenAd final : public BaseAdFormat, public virtual IAppOpenAd {
 public:
  DummyAppOpenAd() = default;
  DummyAppOpenAd(AdUnitConfig config, AdUnitType adType, std::string networkName)
      : BaseAdFormat(std::move(config), adType, std::move(networkName)) {}
  void Load(const std::string&) override {}
  bool IsAvailable(const std::string&) override { return false; }
  void Show(const std::string&, AdCallback, AdCallback) override {}

 protected:
  void RequestAdInternal(const std::string&, const std::string&, EcpmFloor) override {}
};

class DummyNativeFullscreenAd final : public BaseAdFormat, public virtual INativeFullScreenAd {
 public:
  void Load(const std::string&) override {}
  bool IsAvailable(const std::string&) override { return false; }
  void Show(const std::string&, AdCallback, AdCallback) override {}
  void Hide() override {}

 protected:
  void RequestAdInternal(const std::string&, const std::string&, EcpmFloor) override {}
};

}  // namespace Korvex::SDK
