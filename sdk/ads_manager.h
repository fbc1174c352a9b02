// The one door to ads: it owns the ad networks found on or under its object in a configured priority
// order, waits for the consent flow before starting any, and for every request decides in a fixed order
// whether the ad may show (remove-ads flags, full-screen ads on screen, the show rules), which network
// serves it (the first whose format has it ready), which funnel events are sent and which of the caller's
// callbacks run. Around the formats' events it keeps the full-screen pause count, hides and restores
// banners while a full-screen ad covers the screen, resets the capping clock of the format that closed and
// records the close time. Banners show by themselves as soon as they load. Survives scene loads.
//
// Rewarded ads ignore the remove flags, the show rules and the pause count. A show suppressed by a
// remove-ads flag reports success at once.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/mono_singleton.h"
#include "platform/scene/ref.h"
#include "sdk/ad_conditions.h"
#include "sdk/ad_enums.h"
#include "sdk/ad_event.h"
#include "sdk/i_ad_network.h"

namespace Korvex::SDK {

class AdsTracker;
class KorvexAdsConfig;
struct PrivacyResult;

class AdsManager : public Core::MonoSingleton<AdsManager> {
 public:
  KorvexAdsConfig* configOverride = nullptr;
  std::vector<MediationProvider> mediationPriority{MediationProvider::Admob, MediationProvider::Max,
                                                   MediationProvider::IronSource};
  // Percent.
  int nativeCtaClickRate = 30;

  // Raised after every banner load with its placement.
  static AdEvent<const std::string&>& OnBannerLoadedEvent();
  // Raised once, when the first network has started.
  AdEvent<>& OnAdsInitialized() { return onAdsInitialized_; }
  bool IsInitialized() const { return isInitialized_; }
  bool IsPersistent() const override { return true; }

  void ShowBanner(const std::string& where);
  void HideBanner(const std::string& where);
  void ShowInterstitial(const std::string& where, int currentLevel, AdCallback onSuccess = {},
                        AdCallback onFail = {});
  void ShowRewardedVideo(const std::string& where, int currentLevel, AdCallback onSuccess, AdCallback onFail);
  void ShowRewardedVideo(const std::string& where, AdCallback onSuccess, AdCallback onFail) {
    ShowRewardedVideo(where, 0, std::move(onSuccess), std::move(onFail));
  }
  void ShowAppOpenAds(const std::string& where, AdCallback onSuccess = {}, AdCallback onFail = {});
  void ShowNativeAd(const std::string& where, AdCallback onSuccess = {}, AdCallback onFail = {});
  void HideNativeAd(const std::string& where);

  bool IsBannerAvailable(const std::string& where);
  bool IsRewardedVideoAvailable(const std::string& where);
  bool IsInterstitialAvailable(const std::string& where);
  bool IsAppOpenAdAvailable(const std::string& where);
  bool IsNativeAdAvailable(const std::string& where);
  // The first network in priority order whose format of the type has the placement ready, or null.
  IAdNetwork* GetAvailableProvider(AdUnitType adType, const std::string& where);
  // Load on the format of that type of every registered network; a type outside the five throws
  // std::out_of_range naming "adType".
  void LoadAd(AdUnitType adType, const std::string& where);

  // A rule object is held at most once; adding one hides the banners it now refuses.
  void AddCondition(std::shared_ptr<IAdCondition> condition);
  void RefreshBannerVisibility();
  void SetConsent(bool isConsent);
  void RetryInitializeAfterConsent();
  // `clickRate` is a fraction (0.3 is 30 %); converted in single precision, truncated, saturating, NaN as 0.
  void UpdateNativeCtaClickRate(float clickRate);

  bool AreAllNetworksInitialized();
  // Provider and network, in priority order; a destroyed network reads as null.
  std::vector<std::pair<MediationProvider, IAdNetwork*>> Networks();
  const std::set<std::string>& ActiveBanners() const { return _activeBanners; }
  const std::vector<std::shared_ptr<IAdCondition>>& Conditions() const { return _showConditions; }
  AdsTracker* Tracker() const { return _tracker.Get(); }
  // Whether the show rules let the ad show.
  bool PassesConditions(AdUnitType adType, const std::string& where);

  static std::string_view AdTypeText(AdUnitType type);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct NetworkEntry {
    MediationProvider provider;
    IAdNetwork* network;
    engine::LiveToken live;
    // The close handler of each wired full-screen format, removed at destruction.
    std::vector<std::pair<IAdFormat*, engine::ListenerId>> closeListeners;
  };

  void ApplyConfiguration();
  void RegisterNetworks();
  NetworkEntry* EntryOf(MediationProvider provider);
  IAdNetwork* NetworkOf(MediationProvider provider);
  static IAdFormat* FormatOf(IAdNetwork& network, AdUnitType type);
  void OnPrivacyFlowCompleted(const PrivacyResult& result);
  void InitializeAll();
  void OnInitializedNetwork(IAdNetwork* network);
  void ShowPendingBanners();
  void OnFullscreenDisplayed(const std::string& where);
  void OnFullscreenDisplayFailed(const std::string& where, const std::string& error);
  void OnFullscreenClosed(AdUnitType type, const std::string& where);
  void HideBannersForFullscreen();
  void RestoreBanners();
  void OnBannerLoaded(const std::string& where);
  void OnBannerSwapped(const std::string& last, const std::string& current);
  void OnRemoveAllAdsValueChanged(bool removeAll);
  void OnPauseChanged(bool paused);
  bool RemoveAll() const;
  bool RemoveInter() const;
  void ServeFullScreen(AdUnitType type, const std::string& where, std::optional<int> level,
                       AdCallback onSuccess, AdCallback onFail);
  void LogFunnel(std::string_view eventName, AdUnitType type, const std::string& where,
                 std::string_view source = {});

  std::set<std::string> _activeBanners;
  std::vector<NetworkEntry> _networkDict;
  engine::Ref<AdsTracker> _tracker;
  std::vector<std::shared_ptr<IAdCondition>> _showConditions;
  bool _removeAllSubscribed = false;
  bool _hasBeenBackgrounded = false;
  bool _appOpenOnColdStart = false;
  bool isInitialized_ = false;
  AdEvent<> onAdsInitialized_;
  std::set<IAdNetwork*> _wiredNetworks;
  std::set<std::string> _pendingBannerShows;
  engine::ListenerId pauseListener_ = 0;
};

}  // namespace Korvex::SDK
