// What every ad format shares: the load state per ad unit, the price-floor waterfall that turns a placement
// into one request at a time, the back-off retry after a whole waterfall failed, the five events, and the
// revenue record of every paid impression. A subclass adds the network's calls: RequestAdInternal, which
// later reports exactly one of HandleLoadSuccess or HandleLoadFailed, IsAvailable and its Show.
//
// With the waterfall on a placement tries High, then Medium, then All; after All fails it waits 2 s of real
// time and starts again at High, the wait doubling after each whole failure up to 64 s, and the next
// success resetting it. Retries are never cancelled. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/scene/ref.h"
#include "sdk/ad_unit_config.h"
#include "sdk/i_ad_format.h"

namespace Korvex::SDK {

class BaseAdFormat : public virtual IAdFormat, public engine::Live {
 public:
  static constexpr int LoadRetryExponentCap = 6;

  BaseAdFormat(AdUnitConfig config, AdUnitType adType, std::string networkName);
  // A format without config or network name, of type Banner: the placeholder formats.
  BaseAdFormat();

  WhereEvent& OnAdLoaded() override { return onAdLoaded_; }
  WhereErrorEvent& OnAdLoadFailed() override { return onAdLoadFailed_; }
  WhereEvent& OnAdDisplayed() override { return onAdDisplayed_; }
  WhereErrorEvent& OnAdDisplayFailed() override { return onAdDisplayFailed_; }
  WhereEvent& OnAdClosed() override { return onAdClosed_; }

  // Load for every placement the config preloads; nothing without a config.
  void LoadAll() override;
  // Starts the placement's waterfall at its first floor with a unit, unless one of its units is loading.
  void Load(const std::string& where) override;
  // Requests the placement's unit of one floor unless it is empty or already loading.
  void LoadByFloor(const std::string& where, EcpmFloor floor);

  // The floor the unit was last requested at; All for a unit never requested.
  EcpmFloor FloorOf(const std::string& unitId) const;
  static std::string WaterfallKey(const std::string& where) { return where.empty() ? "default" : where; }
  std::string WhereByKey(const std::string& key) const;
  // Whole-waterfall failures in a row of a placement key.
  int WaterfallAttempts(const std::string& where) const;
  // The back-off after that many failures in a row: 2 to the power of min(6, attempts) seconds.
  static float RetryDelay(int attempts);
  bool IsLoading(const std::string& unitId) const;

  AdUnitType AdType() const { return adType_; }
  const std::string& NetworkName() const { return networkName_; }
  const AdUnitConfig* Config() const { return hasConfig_ ? &config_ : nullptr; }

  // The amount of a paid event in micros, through single precision as the ad client reports it.
  static double MicrosToAmount(int64_t micros);

 protected:
  virtual void RequestAdInternal(const std::string& unitId, const std::string& where, EcpmFloor floor) = 0;
  void HandleLoadSuccess(const std::string& unitId, const std::string& where);
  void HandleLoadFailed(const std::string& unitId, const std::string& where, EcpmFloor floor,
                        const std::string& error);
  // Queues the revenue record on the main-thread dispatcher.
  void TrackRevenue(const std::string& adUnitId, const std::string& placement, const std::string& adFormat,
                    double revenue);
  void NotifyAdDisplayed(const std::string& where) { onAdDisplayed_.Raise(where); }
  void NotifyAdDisplayFailed(const std::string& where, const std::string& error) {
    onAdDisplayFailed_.Raise(where, error);
  }
  void NotifyAdClosed(const std::string& where) { onAdClosed_.Raise(where); }
  void NotifyAdLoaded(const std::string& where) { onAdLoaded_.Raise(where); }

  // The placement's unit at a floor; empty when the floor has none.
  std::string UnitAt(const std::string& where, EcpmFloor floor) const;

  AdUnitConfig config_;
  bool hasConfig_ = false;
  AdUnitType adType_ = AdUnitType::Banner;
  std::string networkName_;

 private:
  WhereEvent onAdLoaded_;
  WhereErrorEvent onAdLoadFailed_;
  WhereEvent onAdDisplayed_;
  WhereErrorEvent onAdDisplayFailed_;
  WhereEvent onAdClosed_;
  std::map<std::string, bool> isLoadingByUnitId_;
  std::map<std::string, EcpmFloor> floorByUnitId_;
  std::map<std::string, int> waterfallAttemptsByWhere_;
};

}  // namespace Korvex::SDK
