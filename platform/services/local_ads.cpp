/*
 * Answers ad requests inside the process: loads are recorded, and their results are posted to the
 * service queue with an outcome picked by the fill settings. Full-screen ads appear as an AdCard,
 * banners through the shared BannerStrip. The settings and the request record are one file-local
 * state behind the static accessors. Posted events hold ads and banner views weakly, so the
 * caller's pointer decides how long these live.
 */
#include "platform/services/local_ads.h"

#include <map>
#include <memory>
#include <utility>

#include "platform/scene/ref.h"
#include "platform/services/ad_card.h"
#include "platform/services/banner_strip.h"
#include "platform/services/service_queue.h"

namespace engine {

namespace {
struct LocalAdsState {
  AdFill fill = AdFill::Fill;
  std::map<std::string, AdFill, std::less<>> unitFills;
  bool started = false;
  AdRequestConfiguration configuration;
  std::vector<std::string> requests;
  AdRequest lastRequest;
};

LocalAdsState& S() {
  static LocalAdsState s;
  return s;
}

AdsClient* installed = nullptr;

void Record(const std::string& unitId, const AdRequest& request) {
  auto& s = S();
  constexpr size_t kKept = 256;
  // At 256 entries the oldest is dropped before the new one is added. Only the latest request
  // keeps its extras.
  if (s.requests.size() >= kKept) s.requests.erase(s.requests.begin());
  s.requests.push_back(unitId);
  s.lastRequest = request;
}

AdCardKind CardKind(FullScreenAdKind kind) {
  switch (kind) {
    case FullScreenAdKind::Interstitial: return AdCardKind::Interstitial;
    case FullScreenAdKind::Rewarded: return AdCardKind::Rewarded;
    case FullScreenAdKind::AppOpen: return AdCardKind::AppOpen;
  }
  return AdCardKind::Interstitial;
}

// Must be owned by a shared_ptr: otherwise weak_from_this is empty and every posted event would be
// dropped.
class LocalFullScreenAd final : public FullScreenAd, public std::enable_shared_from_this<LocalFullScreenAd> {
 public:
  LocalFullScreenAd(FullScreenAdKind kind, std::string unitId) : kind_(kind), unitId_(std::move(unitId)) {}
  ~LocalFullScreenAd() override {
    if (AdCard* card = card_.Get()) card->Dismiss();
  }

  FullScreenAdKind Kind() const override { return kind_; }
  const std::string& UnitId() const override { return unitId_; }
  bool CanShowAd() const override { return !shown_ && !destroyed_; }

  void Show(std::function<void()> onReward) override {
    std::weak_ptr<LocalFullScreenAd> self = weak_from_this();
    // A second Show reports the used-ad error. On a destroyed ad nothing is reported, because
    // Raise drops the event.
    if (!CanShowAd()) {
      Raise(self, [](LocalFullScreenAd& ad) { ad.Failed(LocalAds::kUsedAdError); });
      return;
    }
    // Set before the fill is looked at, so a show that fails uses the ad up as well.
    shown_ = true;
    // The fill is read at show time, so a setting changed after the load still counts.
    if (LocalAds::FillOf(unitId_) == AdFill::ShowFail) {
      Raise(self, [](LocalFullScreenAd& ad) { ad.Failed(LocalAds::kShowFailError); });
      return;
    }
    // The card's callbacks hold the ad weakly, so an open card does not keep it alive. The reward
    // goes through Raise like the other events: the caller must hold the ad until it has arrived.
    auto reward = [self, onReward = std::move(onReward)] {
      Raise(self, [onReward](LocalFullScreenAd&) {
        if (onReward) onReward();
      });
    };
    auto closed = [self] {
      Raise(self, [](LocalFullScreenAd& ad) {
        if (ad.OnClosed) ad.OnClosed();
      });
    };
    card_ = AdCard::Open(CardKind(kind_), std::move(reward), std::move(closed));
    Raise(self, [](LocalFullScreenAd& ad) {
      if (ad.OnOpened) ad.OnOpened();
    });
    Raise(self, [](LocalFullScreenAd& ad) {
      if (ad.OnPaid) ad.OnPaid(AdValue{LocalAds::kPaidMicros, "USD"});
    });
  }

  void Destroy() override {
    // Also silences events already queued, since Raise checks this flag when they run.
    destroyed_ = true;
    if (AdCard* card = card_.Get()) card->Dismiss();
  }

 private:
  // An event reaches the ad's listeners on a later frame, unless the ad is gone or destroyed by then.
  template <typename F>
  static void Raise(std::weak_ptr<LocalFullScreenAd> self, F event) {
    ServiceQueue::Post([self, event] {
      // The locked pointer keeps the ad alive during the event, even if a listener lets go of the
      // last other reference.
      if (auto ad = self.lock(); ad && !ad->destroyed_) event(*ad);
    });
  }
  void Failed(const char* message) {
    if (OnFailedToShow) OnFailedToShow(AdError{message});
  }

  FullScreenAdKind kind_;
  std::string unitId_;
  bool shown_ = false;
  bool destroyed_ = false;
  Ref<AdCard> card_;
};

class LocalBannerView final : public BannerView, public std::enable_shared_from_this<LocalBannerView> {
 public:
  LocalBannerView(std::string unitId, AdSize size, AdPosition position)
      : unitId_(std::move(unitId)), size_(size), position_(position) {}
  // Takes the banner away only if this view is the strip's owner; another view's banner stays.
  ~LocalBannerView() override { BannerStrip::Hide(this); }

  const std::string& UnitId() const override { return unitId_; }
  AdSize Size() const override { return size_; }
  AdPosition Position() const override { return position_; }

  void LoadAd(const AdRequest& request) override {
    if (destroyed_) return;
    Record(unitId_, request);
    std::weak_ptr<LocalBannerView> self = weak_from_this();
    // Numbers the loads so that only the newest is answered. After two quick calls loads_ is 2, so
    // the answer of load 1 finds a mismatch and returns without any event.
    const uint64_t load = ++loads_;
    ServiceQueue::Post([self, load] {
      auto view = self.lock();
      if (!view || view->destroyed_ || view->loads_ != load) return;
      if (LocalAds::FillOf(view->unitId_) == AdFill::NoFill) {
        // A failed load also drops the ad loaded before it, and Draw takes that off the strip
        // before the listener hears of it.
        view->loaded_ = false;
        view->Draw();
        if (view->OnLoadFailed) view->OnLoadFailed(AdError{LocalAds::kNoFillError});
        return;
      }
      view->loaded_ = true;
      view->paid_ = false;
      // Runs before Draw, so a listener that calls Hide or Destroy here keeps the banner from
      // appearing.
      if (view->OnLoaded) view->OnLoaded();
      view->Draw();
    });
  }
  void Show() override {
    // Before a load has succeeded this only notes the wish; the load's own Draw then shows the
    // banner.
    visible_ = true;
    Draw();
  }
  void Hide() override {
    visible_ = false;
    Draw();
  }
  void Destroy() override {
    destroyed_ = true;
    Draw();
  }

 private:
  // The strip shows the view while it is loaded, shown and not destroyed; a load's first showing is paid.
  void Draw() {
    if (!loaded_ || !visible_ || destroyed_) {
      BannerStrip::Hide(this);
      return;
    }
    // Redrawing is skipped while this view holds the strip. A view pushed out by another takes it
    // back at its next Draw.
    if (BannerStrip::ShownOwner() != this) BannerStrip::Show(this, "Banner");
    if (paid_) return;
    // Set before the event is posted, so hiding and showing the same load again pays nothing more;
    // the next successful load clears it.
    paid_ = true;
    std::weak_ptr<LocalBannerView> self = weak_from_this();
    ServiceQueue::Post([self] {
      if (auto view = self.lock(); view && !view->destroyed_ && view->OnPaid)
        view->OnPaid(AdValue{LocalAds::kPaidMicros, "USD"});
    });
  }

  std::string unitId_;
  AdSize size_;
  AdPosition position_;
  uint64_t loads_ = 0;
  bool loaded_ = false;
  bool visible_ = true;
  bool paid_ = false;
  bool destroyed_ = false;
};
}  // namespace

AdsClient& AdsClient::Current() { return installed ? *installed : LocalAds::Instance(); }

void AdsClient::Install(AdsClient* client) { installed = client; }

LocalAds& LocalAds::Instance() {
  // Never deleted, so references to it stay valid while other static objects are destroyed at
  // exit.
  static LocalAds* local = new LocalAds;
  return *local;
}

void LocalAds::SetFill(AdFill fill) { S().fill = fill; }

bool LocalAds::SetFill(std::string_view name) {
  // An unknown name returns false and leaves the setting as it was.
  if (name == "fill") {
    SetFill(AdFill::Fill);
  } else if (name == "nofill") {
    SetFill(AdFill::NoFill);
  } else if (name == "showfail") {
    SetFill(AdFill::ShowFail);
  } else {
    return false;
  }
  return true;
}

AdFill LocalAds::Fill() { return S().fill; }

void LocalAds::SetUnitFill(const std::string& unitId, AdFill fill) { S().unitFills[unitId] = fill; }

void LocalAds::ClearUnitFills() { S().unitFills.clear(); }

AdFill LocalAds::FillOf(const std::string& unitId) {
  auto& s = S();
  auto it = s.unitFills.find(unitId);
  // A unit's own entry wins over the general setting: with NoFill for all and Fill for one unit,
  // only that unit loads.
  return it != s.unitFills.end() ? it->second : s.fill;
}

bool LocalAds::IsStarted() { return S().started; }

const AdRequestConfiguration& LocalAds::RequestConfiguration() { return S().configuration; }

const std::vector<std::string>& LocalAds::Requests() { return S().requests; }

const AdRequest& LocalAds::LastRequest() { return S().lastRequest; }

void LocalAds::SetRequestConfiguration(const AdRequestConfiguration& configuration) {
  S().configuration = configuration;
}

void LocalAds::Initialize(std::function<void()> onInitialized) {
  ServiceQueue::Post([onInitialized = std::move(onInitialized)] {
    // IsStarted stays false until this queued work runs, and is already true inside the callback.
    S().started = true;
    if (onInitialized) onInitialized();
  });
}

void LocalAds::RunOnMainThread(std::function<void()> work) { ServiceQueue::Post(std::move(work)); }

void LocalAds::LoadFullScreenAd(FullScreenAdKind kind, const std::string& unitId, const AdRequest& request,
                                LoadCallback onLoaded) {
  Record(unitId, request);
  ServiceQueue::Post([kind, unitId, onLoaded = std::move(onLoaded)] {
    if (!onLoaded) return;
    // Only NoFill fails a load. An ad under ShowFail loads normally and fails in Show.
    if (FillOf(unitId) == AdFill::NoFill) {
      onLoaded(nullptr, AdError{kNoFillError});
      return;
    }
    // No other reference to the ad is kept here, so a callback that does not store the pointer
    // loses the ad on return.
    onLoaded(std::make_shared<LocalFullScreenAd>(kind, unitId), std::nullopt);
  });
}

std::shared_ptr<BannerView> LocalAds::CreateBannerView(const std::string& unitId, AdSize size,
                                                       AdPosition position) {
  return std::make_shared<LocalBannerView>(unitId, size, position);
}

void LocalAds::OpenAdInspector(std::function<void(std::optional<AdError>)> onClosed) {
  // There is no inspection screen here, so the answer is always an error.
  ServiceQueue::Post([onClosed = std::move(onClosed)] {
    if (onClosed) onClosed(AdError{kNoInspectorError});
  });
}

}  // namespace engine
