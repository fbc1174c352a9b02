// The standard banner of the AdMob network: one banner view per unit, always requested at the All floor (a
// failure goes straight to the back-off retry). A loaded banner stays hidden until it is shown; a show that
// finds its unit not loaded starts one load and waits for it. Every view operation runs in an action queued
// on the main-thread dispatcher, so Show, Hide and Restore may be called from any thread.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/services/ads_client.h"
#include "sdk/base_ad_format.h"

namespace Korvex::SDK {

class AdmobBannerAd final : public BaseAdFormat, public virtual IBannerAd {
 public:
  explicit AdmobBannerAd(AdUnitConfig config);

  void Load(const std::string& where) override;
  bool IsAvailable(const std::string& where) override;
  void Show(const std::string& where) override;
  void Hide(const std::string& where) override;
  void Restore(const std::string& where) override { Show(where); }

  // The client size and position of a resolved entry.
  static engine::AdSize SizeOf(BannerSize size);
  static engine::AdPosition PositionOf(CollapsibleBannerPlacement collapsible);
  // The request of an entry: empty, or the collapsible extras with a new id.
  static engine::AdRequest RequestFor(const AdUnitIdEntry& entry);

 protected:
  void RequestAdInternal(const std::string& unitId, const std::string& where, EcpmFloor floor) override;

 private:
  std::map<std::string, std::shared_ptr<engine::BannerView>> banners_;
  std::map<std::string, bool> isLoaded_;
  std::set<std::string> pendingShow_;
};

}  // namespace Korvex::SDK
