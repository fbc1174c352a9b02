// The mobile ads client: start-up, the request configuration, full-screen ads (interstitial, rewarded, app
// open) and banner views, each ad reporting its paid impressions in micros of the currency. Every answer and
// every ad event is raised on the main thread, on a later frame than the call that caused it.
//
// The game runs on the local client (LocalAds) unless another is installed; a phone port installs its own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct AdError {
  std::string message;
};

// One paid impression: the amount in millionths of the currency.
struct AdValue {
  int64_t micros = 0;
  std::string currencyCode = "USD";
};

enum class AdContentRatingLevel { G, PG, T, MA };

// What every request of the run carries. An unset value leaves the client's own default.
struct AdRequestConfiguration {
  std::optional<std::vector<std::string>> testDeviceIds;
  std::optional<bool> tagForChildDirectedTreatment;
  std::optional<bool> tagForUnderAgeOfConsent;
  std::optional<AdContentRatingLevel> maxAdContentRating;
};

// One ad request; extras are passed to the ad source as they stand, in order.
struct AdRequest {
  std::vector<std::pair<std::string, std::string>> extras;
};

enum class FullScreenAdKind { Interstitial, Rewarded, AppOpen };

// A loaded full-screen ad. The events are set by the caller before Show; each is called at most once per
// show, on the main thread: opened, paid, (reward), closed, or failed to show instead of all of them.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;
  virtual FullScreenAdKind Kind() const = 0;
  virtual const std::string& UnitId() const = 0;
  // A loaded ad that has not been shown or destroyed.
  virtual bool CanShowAd() const = 0;
  // Takes the screen and the game's input from this call on. `onReward` (rewarded ads) runs when the
  // reward is earned.
  virtual void Show(std::function<void()> onReward = {}) = 0;
  // Releases the ad; no event is raised after it.
  virtual void Destroy() = 0;

  std::function<void()> OnOpened;
  std::function<void()> OnClosed;
  std::function<void(const AdError&)> OnFailedToShow;
  std::function<void(const AdValue&)> OnPaid;
};

// A banner's size in density-independent units; an anchored adaptive banner takes the screen's width.
struct AdSize {
  int width = 320;
  int height = 50;
  bool anchoredAdaptive = false;

  static AdSize Banner() { return {320, 50, false}; }
  static AdSize MediumRectangle() { return {300, 250, false}; }
  static AdSize Leaderboard() { return {728, 90, false}; }
  static AdSize AnchoredAdaptive() { return {0, 50, true}; }
  bool operator==(const AdSize&) const = default;
};

enum class AdPosition { Top, Bottom };

// A banner view of one ad unit. It is created shown; Hide and Show switch it, Destroy removes it.
class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual const std::string& UnitId() const = 0;
  virtual AdSize Size() const = 0;
  virtual AdPosition Position() const = 0;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;

  std::function<void()> OnLoaded;
  std::function<void(const AdError&)> OnLoadFailed;
  std::function<void(const AdValue&)> OnPaid;
};

class AdsClient {
 public:
  virtual ~AdsClient() = default;

  // The installed client; the local one unless another was installed.
  static AdsClient& Current();
  // Installs a client the caller keeps alive; null puts the local one back.
  static void Install(AdsClient* client);

  virtual void SetRequestConfiguration(const AdRequestConfiguration& configuration) = 0;
  // Starts the client; `onInitialized` runs once it has started.
  virtual void Initialize(std::function<void()> onInitialized) = 0;
  // Runs work in the client's next main-thread update.
  virtual void RunOnMainThread(std::function<void()> work) = 0;
  // Answers with an ad, or with null and the error.
  using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;
  virtual void LoadFullScreenAd(FullScreenAdKind kind, const std::string& unitId, const AdRequest& request,
                                LoadCallback onLoaded) = 0;
  virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size,
                                                       AdPosition position) = 0;
  // The client's own inspection screen; `onClosed` gets the error it closed with, if any.
  virtual void OpenAdInspector(std::function<void(std::optional<AdError>)> onClosed) = 0;
};

}  // namespace engine
