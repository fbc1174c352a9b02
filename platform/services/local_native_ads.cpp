/*
 * Simulates native banner and full-screen ads, from load to show, payment and close. A load that
 * is filled files the callback weakly under its unit; showing takes that entry out again, so each
 * load can be shown once. Results reach the callback through the service queue, and a slot per
 * layer decides which client callers get.
 */
#include "platform/services/local_native_ads.h"

#include <utility>

#include "platform/services/ad_card.h"
#include "platform/services/banner_strip.h"
#include "platform/services/local_ads.h"
#include "platform/services/service_queue.h"

namespace engine {

namespace {
// Which layer is installed: the local one, another, or none at all.
template <typename Client>
struct LayerSlot {
  Client* installed = nullptr;
  // Tells Install(nullptr), after which Current returns null, from a slot never set, which falls
  // back to the local layer.
  bool absent = false;

  Client* Current(Client* local) const { return absent ? nullptr : installed ? installed : local; }
  void Install(Client* client) {
    installed = client;
    absent = client == nullptr;
  }
};

LayerSlot<NativeBannerClient> bannerSlot;
LayerSlot<NativeFullscreenClient> fullscreenSlot;

// A callback reaches its object on a later frame, if the object still exists then.
template <typename C, typename F>
void Later(const std::shared_ptr<C>& callback, F call) {
  // The queued work holds a weak reference, so a waiting call does not prolong the callback's
  // life; lock then keeps it alive while the call runs.
  std::weak_ptr<C> weak = callback;
  ServiceQueue::Post([weak, call] {
    if (auto c = weak.lock()) call(*c);
  });
}
}  // namespace

NativeBannerClient* NativeBannerClient::Current() {
  return bannerSlot.Current(&LocalNativeBanner::Instance());
}
void NativeBannerClient::Install(NativeBannerClient* client) { bannerSlot.Install(client); }
// Also brings the layer back after a null install, since a non-null client clears the absent flag.
void NativeBannerClient::InstallLocal() { bannerSlot.Install(&LocalNativeBanner::Instance()); }

LocalNativeBanner& LocalNativeBanner::Instance() {
  // Allocated and never deleted, so queued work that captured this pointer cannot outlive it, even
  // during static destruction.
  static LocalNativeBanner* local = new LocalNativeBanner;
  return *local;
}

bool LocalNativeBanner::IsLoaded(const std::string& unitId) const {
  auto it = loaded_.find(unitId);
  // An entry stays in the map after its callback has died, so being present is not enough to count
  // as loaded.
  return it != loaded_.end() && !it->second.expired();
}

void LocalNativeBanner::LoadAd(const std::string& unitId, std::shared_ptr<NativeBannerCallback> callback) {
  if (!callback) return;
  Later(callback,
        [this, unitId, weak = std::weak_ptr<NativeBannerCallback>(callback)](NativeBannerCallback& c) {
          // The steering is read when the answer is delivered, not when the load is asked for, so
          // a change made in between decides the outcome.
          if (LocalAds::FillOf(unitId) == AdFill::NoFill) {
            c.OnFailed(LocalAds::kNoFillError);
            return;
          }
          // Filed before OnLoaded, so a callback that shows its ad from there finds it. A second
          // load of the same unit replaces the first, whose callback can then no longer be shown
          // through that unit.
          loaded_[unitId] = weak;
          c.OnLoaded();
        });
}

void LocalNativeBanner::ShowAd(bool collapsibleTop, std::shared_ptr<NativeBannerCallback> callback) {
  (void)collapsibleTop;  // the strip has one place, under the canvas
  if (!callback) return;
  // No unit id is passed in, so the ad is found by the identity of its callback. If one callback
  // loaded several units, the first in key order is shown and the others stay loaded.
  for (auto it = loaded_.begin(); it != loaded_.end(); ++it) {
    if (it->second.lock() != callback) continue;
    // Erasing invalidates the iterator, which is harmless here because the loop is left by the
    // return below.
    loaded_.erase(it);
    std::weak_ptr<NativeBannerCallback> weak = callback;
    BannerStrip::Show(this, "Native banner", [this, weak] {
      BannerStrip::Hide(this);
      // Locked here and weakly held again by Later, so OnClosed is skipped if the callback dies at
      // either stage.
      if (auto c = weak.lock()) Later(c, [](NativeBannerCallback& closed) { closed.OnClosed(); });
    });
    Later(callback, [](NativeBannerCallback& c) { c.OnDisplayed(); });
    Later(callback, [](NativeBannerCallback& c) { c.OnPaid(kPaidValue); });
    return;
  }
  Later(callback, [](NativeBannerCallback& c) { c.OnLog("showAd: no ad is loaded for this callback"); });
}

void LocalNativeBanner::HideAd() { BannerStrip::Hide(this); }

NativeFullscreenClient* NativeFullscreenClient::Current() {
  return fullscreenSlot.Current(&LocalNativeFullscreen::Instance());
}
void NativeFullscreenClient::Install(NativeFullscreenClient* client) { fullscreenSlot.Install(client); }
void NativeFullscreenClient::InstallLocal() { fullscreenSlot.Install(&LocalNativeFullscreen::Instance()); }

LocalNativeFullscreen& LocalNativeFullscreen::Instance() {
  static LocalNativeFullscreen* local = new LocalNativeFullscreen;
  return *local;
}

void LocalNativeFullscreen::LoadAd(const std::string& unitId,
                                   std::shared_ptr<NativeFullscreenCallback> callback) {
  if (!callback) return;
  Later(callback, [this, unitId,
                   weak = std::weak_ptr<NativeFullscreenCallback>(callback)](NativeFullscreenCallback& c) {
    if (LocalAds::FillOf(unitId) == AdFill::NoFill) {
      c.OnAdFailedToLoad(LocalAds::kNoFillError);
      return;
    }
    // As with the banner, filed before the callback hears of it, so ShowAd works from within
    // OnAdLoaded.
    loaded_[unitId] = weak;
    c.OnAdLoaded();
  });
}

bool LocalNativeFullscreen::IsAdLoaded(const std::string& unitId) const {
  auto it = loaded_.find(unitId);
  return it != loaded_.end() && !it->second.expired();
}

void LocalNativeFullscreen::ShowAd(const std::string& unitId) {
  auto it = loaded_.find(unitId);
  if (it == loaded_.end()) return;
  std::shared_ptr<NativeFullscreenCallback> callback = it->second.lock();
  // The entry is spent even when its callback is gone; in that case, as for an unknown unit, no
  // card opens and nothing is paid.
  loaded_.erase(it);
  if (!callback) return;
  // One card at a time: an earlier one is closed before card_ is overwritten, or HideAd could no
  // longer reach it.
  if (AdCard* open = card_.Get()) open->Close();
  std::weak_ptr<NativeFullscreenCallback> weak = callback;
  card_ = AdCard::Open(AdCardKind::Native, {}, [weak] {
    if (auto c = weak.lock()) Later(c, [](NativeFullscreenCallback& closed) { closed.OnAdClosed(); });
  });
  Later(callback, [](NativeFullscreenCallback& c) { c.OnAdPaid(kPaidValue); });
}

void LocalNativeFullscreen::HideAd() {
  if (AdCard* card = card_.Get()) card->Close();
}

}  // namespace engine
