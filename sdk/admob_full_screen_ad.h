// The full-screen formats of the AdMob network: interstitial, rewarded and app open, one body that differs
// by a few values. A format holds at most one loaded ad per unit and shows the best one of a placement (the
// highest floor that holds an ad). Show-time events are queued on the main-thread dispatcher; the events and
// callbacks carry the placement of the show, the revenue that of the load. An interstitial or app-open ad
// reports success when it closes; a rewarded ad as soon as the reward is earned, and failure when it closes
// without it or cannot be shown, never both. An app-open ad is good for 4 hours after its load.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/ads_client.h"
#include "sdk/base_ad_format.h"

namespace Korvex::SDK {

struct FullScreenFormatTraits {
  AdUnitType type;
  engine::FullScreenAdKind kind;
  const char* revenuePrefix;  // "Interstitial_" + the floor's name
  const char* notReadyError;
  bool expires;
  bool rewarded;
};

class AdmobFullScreenAd : public BaseAdFormat, public virtual IFullScreenAd {
 public:
  static constexpr double ExpirySeconds = 4 * 60 * 60;

  bool IsAvailable(const std::string& where) override;
  void Show(const std::string& where, AdCallback onSuccess, AdCallback onFail) override;
  // Whether a loaded ad of the unit is held.
  bool HoldsAd(const std::string& unitId) const { return ads_.count(unitId) > 0; }

 protected:
  AdmobFullScreenAd(AdUnitConfig config, FullScreenFormatTraits traits);
  void RequestAdInternal(const std::string& unitId, const std::string& where, EcpmFloor floor) override;

 private:
  struct Held {
    std::shared_ptr<engine::FullScreenAd> ad;
    double expiresAt = 0;  // Unix seconds, for formats that expire
  };
  struct ShowRecord {
    std::string where;
    AdCallback onSuccess;
    AdCallback onFail;
    std::shared_ptr<engine::FullScreenAd> ad;
    bool released = false;
    bool earned = false;
  };

  bool IsUsable(const Held& held) const;
  // The unit of the first floor with a usable ad, or empty.
  std::string BestUnit(const std::string& where) const;
  void Release(const std::shared_ptr<ShowRecord>& record);

  FullScreenFormatTraits traits_;
  std::map<std::string, Held> ads_;
  std::vector<std::shared_ptr<ShowRecord>> showing_;
};

class AdmobInterstitialAd final : public AdmobFullScreenAd, public IInterstitialAd {
 public:
  explicit AdmobInterstitialAd(AdUnitConfig config);
};

class AdmobRewardedAd final : public AdmobFullScreenAd, public IRewardedAd {
 public:
  explicit AdmobRewardedAd(AdUnitConfig config);
};

class AdmobAppOpenAd final : public AdmobFullScreenAd, public IAppOpenAd {
 public:
  explicit AdmobAppOpenAd(AdUnitConfig config);
};

}  // namespace Korvex::SDK
