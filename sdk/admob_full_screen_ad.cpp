#include "sdk/admob_full_screen_ad.h"

#include <algorithm>
#include <utility>

#include "platform/base/clock.h"
#include "sdk/main_thread_dispatcher.h"

namespace Korvex::SDK {

AdmobFullScreenAd::AdmobFullScreenAd(AdUnitConfig config, FullScreenFormatTraits traits)
    : BaseAdFormat(std::move(config), traits.type, "Admob"), traits_(traits) {}

AdmobInterstitialAd::AdmobInterstitialAd(AdUnitConfig config)
    : AdmobFullScreenAd(std::move(config), {AdUnitType::Interstitial, engine::FullScreenAdKind::Interstitial,
                                            "Interstitial_", "not_ready_all_floors", false, false}) {}

AdmobRewardedAd::AdmobRewardedAd(AdUnitConfig config)
    : AdmobFullScreenAd(std::move(config), {AdUnitType::RewardedVideo, engine::FullScreenAdKind::Rewarded,
                                            "Rewarded_", "not_ready_all_floors", false, true}) {}

AdmobAppOpenAd::AdmobAppOpenAd(AdUnitConfig config)
    : AdmobFullScreenAd(std::move(config), {AdUnitType::AppOpen, engine::FullScreenAdKind::AppOpen,
                                            "AppOpen_", "not_ready_or_expired", true, false}) {}

bool AdmobFullScreenAd::IsUsable(const Held& held) const {
  if (!held.ad || !held.ad->CanShowAd()) return false;
  return !traits_.expires || held.expiresAt > engine::Clock::UnixSeconds();
}

std::string AdmobFullScreenAd::BestUnit(const std::string& where) const {
  for (EcpmFloor floor : config_.GetActiveFloors()) {
    const std::string unit = UnitAt(where, floor);
    if (unit.empty()) continue;
    auto it = ads_.find(unit);
    if (it != ads_.end() && IsUsable(it->second)) return unit;
  }
  return {};
}

bool AdmobFullScreenAd::IsAvailable(const std::string& where) { return !BestUnit(where).empty(); }

void AdmobFullScreenAd::RequestAdInternal(const std::string& unitId, const std::string& where,
                                          EcpmFloor floor) {
  // A request destroys the held ad and forgets it with its expiry: the unit is unavailable until a load
  // succeeds, so a destroyed ad is never offered.
  if (auto held = ads_.find(unitId); held != ads_.end()) {
    if (held->second.ad) held->second.ad->Destroy();
    ads_.erase(held);
  }
  engine::Ref<AdmobFullScreenAd> self(this);
  const std::string revenueName = traits_.revenuePrefix + EnumName(floor);
  engine::AdsClient::Current().LoadFullScreenAd(
      traits_.kind, unitId, engine::AdRequest{},
      [self, unitId, where, floor, revenueName](std::shared_ptr<engine::FullScreenAd> ad,
                                                std::optional<engine::AdError> error) {
        AdmobFullScreenAd* format = self.Get();
        if (!format) return;
        if (!ad || error) {
          format->HandleLoadFailed(unitId, where, floor, error ? error->message : std::string());
          return;
        }
        ad->OnPaid = [self, unitId, where, revenueName](const engine::AdValue& value) {
          if (AdmobFullScreenAd* paidFormat = self.Get())
            paidFormat->TrackRevenue(unitId, where, revenueName, MicrosToAmount(value.micros));
        };
        Held held{std::move(ad), 0};
        if (format->traits_.expires) held.expiresAt = engine::Clock::UnixSeconds() + ExpirySeconds;
        format->ads_[unitId] = std::move(held);
        format->HandleLoadSuccess(unitId, where);
      });
}

void AdmobFullScreenAd::Show(const std::string& where, AdCallback onSuccess, AdCallback onFail) {
  const std::string unit = BestUnit(where);
  if (unit.empty()) {
    NotifyAdDisplayFailed(where, traits_.notReadyError);
    if (onFail) onFail();
    Load(where);
    return;
  }
  auto record = std::make_shared<ShowRecord>();
  record->where = where;
  record->onSuccess = std::move(onSuccess);
  record->onFail = std::move(onFail);
  record->ad = std::move(ads_[unit].ad);
  // A shown ad is never shown twice.
  ads_.erase(unit);
  showing_.push_back(record);

  engine::Ref<AdmobFullScreenAd> self(this);
  std::weak_ptr<ShowRecord> weak = record;
  // Each event runs at the dispatcher's next pump, while the format and the show still exist.
  auto queue = [self, weak](auto step) {
    return [self, weak, step](auto&&... args) {
      MainThreadDispatcher::Enqueue([self, weak, step, args...] {
        AdmobFullScreenAd* format = self.Get();
        std::shared_ptr<ShowRecord> show = weak.lock();
        if (format && show) step(*format, show, args...);
      });
    };
  };
  engine::FullScreenAd& ad = *record->ad;
  ad.OnOpened = queue([](AdmobFullScreenAd& format, const std::shared_ptr<ShowRecord>& show) {
    format.NotifyAdDisplayed(show->where);
  });
  ad.OnClosed = queue([](AdmobFullScreenAd& format, const std::shared_ptr<ShowRecord>& show) {
    const std::string where = show->where;
    format.NotifyAdClosed(where);
    format.Release(show);
    if (!format.traits_.rewarded) {
      if (show->onSuccess) show->onSuccess();
    } else if (!show->earned) {
      if (show->onFail) show->onFail();
    }
    format.Load(where);
  });
  ad.OnFailedToShow = queue(
      [](AdmobFullScreenAd& format, const std::shared_ptr<ShowRecord>& show, const engine::AdError& error) {
        const std::string where = show->where;
        format.NotifyAdDisplayFailed(where, error.message);
        format.Release(show);
        if (show->onFail) show->onFail();
        format.Load(where);
      });
  if (!traits_.rewarded) {
    ad.Show();
    return;
  }
  // The earned flag is set at once, before any queued close can read it; the success waits for the pump.
  ad.Show([weak] {
    std::shared_ptr<ShowRecord> show = weak.lock();
    if (!show || show->earned) return;
    show->earned = true;
    MainThreadDispatcher::Enqueue(show->onSuccess);
  });
}

void AdmobFullScreenAd::Release(const std::shared_ptr<ShowRecord>& record) {
  if (record->released) return;
  record->released = true;
  if (record->ad) record->ad->Destroy();
  std::erase(showing_, record);
}

}  // namespace Korvex::SDK
