// An ads client that answers only when the test says so, for the formats' own rules: every load waits in
// `loads` until answered, and every ad and banner view it made can raise its events by hand.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/services/ads_client.h"

namespace Korvex::SDK::tests {

// Records what a format does to its ad and puts nothing on screen. Tests read the public flags and
// raise the inherited events themselves.
class FakeFullScreenAd final : public engine::FullScreenAd {
 public:
  explicit FakeFullScreenAd(std::string unit) : unit_(std::move(unit)) {}
  // The client ignores the requested kind, so ads given to rewarded and app-open formats report
  // Interstitial too.
  engine::FullScreenAdKind Kind() const override { return engine::FullScreenAdKind::Interstitial; }
  const std::string& UnitId() const override { return unit_; }
  // Showing or destroying an ad uses it up for good, since neither flag is ever cleared here.
  bool CanShowAd() const override { return !destroyed && !shown; }
  void Show(std::function<void()> onReward) override {
    shown = true;
    // Kept but not called: a test calls `reward` itself to play the moment the player earns it.
    reward = std::move(onReward);
  }
  void Destroy() override { destroyed = true; }

  bool shown = false;
  bool destroyed = false;
  std::function<void()> reward;

 private:
  std::string unit_;
};

class FakeBannerView final : public engine::BannerView {
 public:
  FakeBannerView(std::string unit, engine::AdSize size, engine::AdPosition position)
      : unit_(std::move(unit)), size_(size), position_(position) {}
  const std::string& UnitId() const override { return unit_; }
  engine::AdSize Size() const override { return size_; }
  engine::AdPosition Position() const override { return position_; }
  void LoadAd(const engine::AdRequest& request) override { requests.push_back(request); }
  void Show() override { visible = true; }
  void Hide() override { visible = false; }
  void Destroy() override { destroyed = true; }

  std::vector<engine::AdRequest> requests;
  bool visible = true;
  bool destroyed = false;

 private:
  std::string unit_;
  engine::AdSize size_;
  engine::AdPosition position_;
};

class FakeAdsClient final : public engine::AdsClient {
 public:
  struct Load {
    std::string unit;
    LoadCallback answer;
  };

  // Installs itself as the ads client for its own lifetime. The destructor installs null whatever
  // is current, so keep one instance alive at a time.
  FakeAdsClient() { engine::AdsClient::Install(this); }
  ~FakeAdsClient() override { engine::AdsClient::Install(nullptr); }

  void SetRequestConfiguration(const engine::AdRequestConfiguration& c) override { configuration = c; }
  // Answers inside the call, so whoever starts the client must have its own listeners set
  // beforehand.
  void Initialize(std::function<void()> onInitialized) override { onInitialized(); }
  void RunOnMainThread(std::function<void()> work) override { work(); }
  void LoadFullScreenAd(engine::FullScreenAdKind, const std::string& unitId, const engine::AdRequest&,
                        LoadCallback onLoaded) override {
    loads.push_back({unitId, std::move(onLoaded)});
  }
  std::shared_ptr<engine::BannerView> CreateBannerView(const std::string& unitId, engine::AdSize size,
                                                       engine::AdPosition position) override {
    banners.push_back(std::make_shared<FakeBannerView>(unitId, size, position));
    // The view is shared with `banners`, so a test can still inspect it after the format lets go.
    return banners.back();
  }
  void OpenAdInspector(std::function<void(std::optional<engine::AdError>)>) override {}

  // Answers the oldest waiting load with an ad, or with an error when `error` is given.
  std::shared_ptr<FakeFullScreenAd> Answer(const char* error = nullptr) {
    // Taken out of the list before it is answered, because the answer may start the next load at
    // once and grow `loads`. At least one load must be waiting, as front() on an empty vector is
    // undefined.
    Load load = std::move(loads.front());
    loads.erase(loads.begin());
    if (error) {
      load.answer(nullptr, engine::AdError{error});
      return nullptr;
    }
    auto ad = std::make_shared<FakeFullScreenAd>(load.unit);
    // Successful answers are stored in order, so ads[0] is the first load that was filled, not the
    // first one requested.
    ads.push_back(ad);
    load.answer(ad, std::nullopt);
    return ad;
  }
  std::vector<std::string> WaitingUnits() const {
    std::vector<std::string> units;
    for (const Load& load : loads) units.push_back(load.unit);
    return units;
  }

  engine::AdRequestConfiguration configuration;
  std::vector<Load> loads;
  std::vector<std::shared_ptr<FakeFullScreenAd>> ads;
  std::vector<std::shared_ptr<FakeBannerView>> banners;
};

}  // namespace Korvex::SDK::tests
