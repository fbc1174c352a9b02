/*
 * Picks the network that serves each ad request and keeps banners, capping and analytics in step
 * with what is on screen. Awake lists the networks in mediation order. Start runs the privacy
 * flow, whose result sets consent and queues InitializeAll for the dispatcher that Update drains.
 * The first network to report in sets isInitialized_ and releases banners requested earlier. Show
 * calls pass their own gates, then take the first network with the placement available.
 * _activeBanners holds the banners that should be up, so they can return after a full-screen ad.
 */
#include "sdk/ads_manager.h"

#include <stdexcept>

#include "platform/base/numbers.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "sdk/ad_capping_manager.h"
#include "sdk/ad_history_tracker.h"
#include "sdk/admob_native_banner_bridge.h"
#include "sdk/ads_event.h"
#include "sdk/ads_tracker.h"
#include "sdk/korvex_ads_config.h"
#include "sdk/korvex_analytics.h"
#include "sdk/main_thread_dispatcher.h"
#include "sdk/privacy_manager.h"
#include "sdk/remove_ads_setting.h"

namespace Korvex::SDK {

namespace {
// Zero means not subscribed. It lives outside the class, so the whole process shares one
// impression listener.
engine::ListenerId impressionListener = 0;

void ForgetImpressionListener() {
  if (impressionListener) AdsEvent::OnImpressionDataReady().Remove(impressionListener);
  impressionListener = 0;
}

Core::RemoveAdsSetting& RemoveAds() { return Core::RemoveAdsSetting::Instance(); }

// Callers may pass empty callbacks; invoking an empty std::function directly would throw.
void Call(const AdCallback& callback) {
  if (callback) callback();
}
}  // namespace

AdEvent<const std::string&>& AdsManager::OnBannerLoadedEvent() {
  // Allocated once and never destroyed, so listeners can still detach during exit.
  static auto* event = new AdEvent<const std::string&>;
  return *event;
}

std::string_view AdsManager::AdTypeText(AdUnitType type) {
  switch (type) {
    case AdUnitType::Banner: return AdsEvent::AdTypeBanner;
    case AdUnitType::Interstitial: return AdsEvent::AdTypeInterstitial;
    case AdUnitType::RewardedVideo: return AdsEvent::AdTypeRewardedVideo;
    case AdUnitType::AppOpen: return AdsEvent::AdTypeAppOpen;
    case AdUnitType::NativeAd: return AdsEvent::AdTypeNativeAd;
  }
  // Reached for a value outside the enumeration, which yields an empty text.
  return {};
}

void AdsManager::Awake() {
  MonoSingleton<AdsManager>::Awake();
  // A second manager stops here with no networks, so it cannot drive the same ads twice.
  if (Registered() != this) return;
  // Must run before RegisterNetworks, which walks the cleaned mediationPriority.
  ApplyConfiguration();
  _tracker = Owner().Add<AdsTracker>();
  RegisterNetworks();
}

void AdsManager::ApplyConfiguration() {
  if (KorvexAdsConfig* config = KorvexAdsConfig::Resolve(configOverride)) {
    // An empty list in the configuration keeps the order already set on the component.
    if (!config->mediationPriority.empty()) mediationPriority = config->mediationPriority;
    nativeCtaClickRate = config->nativeCtaClickRate;
    _appOpenOnColdStart = config->appOpenOnColdStart;
  }
  // Drops None and repeats while keeping first positions: {Admob, None, Admob} becomes {Admob}. A
  // repeat would otherwise register the same network twice.
  std::vector<MediationProvider> cleaned;
  for (MediationProvider provider : mediationPriority) {
    if (provider == MediationProvider::None) continue;
    if (std::find(cleaned.begin(), cleaned.end(), provider) != cleaned.end()) continue;
    cleaned.push_back(provider);
  }
  mediationPriority = std::move(cleaned);
}

void AdsManager::RegisterNetworks() {
  const std::vector<IAdNetwork*> found = Owner().GetAllInChildren<IAdNetwork>(true);
  // Looping over providers first puts the entries in priority order. The first component found for
  // a provider wins, and a provider without a component gets no entry.
  for (MediationProvider provider : mediationPriority) {
    for (IAdNetwork* network : found) {
      if (network->GetMediationProvider() != provider) continue;
      // The raw pointer does not keep the network alive, so the token stored beside it has to be
      // checked before the pointer is used.
      _networkDict.push_back(
          {provider, network, engine::LiveToken::Of(dynamic_cast<engine::Live*>(network)), {}});
      break;
    }
  }
}

void AdsManager::Start() {
  RemoveAds().IsRemoveAllAds.OnValueChange.Add(this, &AdsManager::OnRemoveAllAdsValueChanged);
  // Tells OnDestroy whether Start got far enough to subscribe.
  _removeAllSubscribed = true;
  pauseListener_ = engine::World::PauseChanged().Add(this, [this](bool paused) { OnPauseChanged(paused); });
  // The privacy flow may outlast this object. Without a PrivacyManager the flow never begins, and
  // RetryInitializeAfterConsent returns early too.
  engine::Ref<AdsManager> self(this);
  if (PrivacyManager* privacy = PrivacyManager::Instance())
    privacy->BeginPrivacyFlow([self](const PrivacyResult& result) {
      if (AdsManager* manager = self.Get()) manager->OnPrivacyFlowCompleted(result);
    });
}

void AdsManager::Update() { MainThreadDispatcher::ProcessQueue(); }

void AdsManager::OnDestroy() {
  if (Registered() != this) return;
  if (_removeAllSubscribed)
    RemoveAds().IsRemoveAllAds.OnValueChange.Remove(this, &AdsManager::OnRemoveAllAdsValueChanged);
  engine::World::PauseChanged().Remove(pauseListener_);
  ForgetImpressionListener();
  AdsEvent::OnBannerSwap().Remove(this, &AdsManager::OnBannerSwapped);
  for (NetworkEntry& entry : _networkDict) {
    if (!entry.live.Alive()) continue;
    IAdNetwork& network = *entry.network;
    // Cleared even for networks that never reported in, since one may still be starting and would
    // call back later.
    network.OnInitialized() = nullptr;
    if (!_wiredNetworks.count(&network)) continue;
    for (auto& [format, closeListener] : entry.closeListeners) {
      format->OnAdDisplayed().Remove(this, &AdsManager::OnFullscreenDisplayed);
      format->OnAdDisplayFailed().Remove(this, &AdsManager::OnFullscreenDisplayFailed);
      // Removed by id because the close listener is a lambda, with no method pointer to match it
      // by.
      format->OnAdClosed().Remove(closeListener);
    }
    if (IBannerAd* banner = network.BannerAd())
      banner->OnAdLoaded().Remove(this, &AdsManager::OnBannerLoaded);
    entry.closeListeners.clear();
  }
  _wiredNetworks.clear();
}

// A destroyed network counts as absent, so callers need just a null check.
AdsManager::NetworkEntry* AdsManager::EntryOf(MediationProvider provider) {
  for (NetworkEntry& entry : _networkDict)
    if (entry.provider == provider) return entry.live.Alive() ? &entry : nullptr;
  return nullptr;
}

IAdNetwork* AdsManager::NetworkOf(MediationProvider provider) {
  NetworkEntry* entry = EntryOf(provider);
  return entry ? entry->network : nullptr;
}

// Null when the network has no such format, or has not created it yet.
IAdFormat* AdsManager::FormatOf(IAdNetwork& network, AdUnitType type) {
  switch (type) {
    case AdUnitType::Banner: return network.BannerAd();
    case AdUnitType::Interstitial: return network.InterstitialAd();
    case AdUnitType::RewardedVideo: return network.RewardedAd();
    case AdUnitType::AppOpen: return network.AppOpenAd();
    case AdUnitType::NativeAd: return network.NativeFullScreenAd();
  }
  return nullptr;
}

std::vector<std::pair<MediationProvider, IAdNetwork*>> AdsManager::Networks() {
  std::vector<std::pair<MediationProvider, IAdNetwork*>> out;
  for (NetworkEntry& entry : _networkDict)
    out.emplace_back(entry.provider, entry.live.Alive() ? entry.network : nullptr);
  return out;
}

bool AdsManager::AreAllNetworksInitialized() {
  // With no networks the loop below would find nothing to object to and report true. This is
  // stricter than isInitialized_, for which one started network is enough.
  if (_networkDict.empty()) return false;
  for (NetworkEntry& entry : _networkDict)
    if (!entry.live.Alive() || !entry.network->IsInitialized()) return false;
  return true;
}

void AdsManager::OnPrivacyFlowCompleted(const PrivacyResult& result) {
  // Consent reaches the networks before they are initialized, and is passed on even when ads may
  // not be requested.
  SetConsent(result.TrackingAllowed);
  if (!result.CanRequestAds) return;
  engine::Ref<AdsManager> self(this);
  // Network start-up goes through the dispatcher queue rather than running inside the privacy
  // callback.
  MainThreadDispatcher::Enqueue([self] {
    if (AdsManager* manager = self.Get()) manager->InitializeAll();
  });
  NativeAdConfigBridge::SetGlobalCtaClickRate(nativeCtaClickRate);
}

// Can be called repeatedly: InitializeAll replaces its listeners and skips networks that are
// already running.
void AdsManager::RetryInitializeAfterConsent() {
  PrivacyManager* privacy = PrivacyManager::Instance();
  if (!privacy || !privacy->CanRequestAds()) return;
  OnPrivacyFlowCompleted(privacy->Result());
}

void AdsManager::InitializeAll() {
  // InitializeAll can run more than once, so both subscriptions are removed before being added;
  // otherwise a paid impression would be logged twice.
  ForgetImpressionListener();
  impressionListener = AdsEvent::OnImpressionDataReady().Add(
      [](const AdImpressionData& data) { KorvexAnalytics::LogAdImpression(&data); });
  AdsEvent::OnBannerSwap().Remove(this, &AdsManager::OnBannerSwapped);
  AdsEvent::OnBannerSwap().Add(this, &AdsManager::OnBannerSwapped);
  engine::Ref<AdsManager> self(this);
  for (MediationProvider provider : mediationPriority) {
    IAdNetwork* network = NetworkOf(provider);
    if (!network || network->IsInitialized()) continue;
    // Set before Initialize, so a network that finishes within that call is still heard.
    network->OnInitialized() = [self](IAdNetwork* started) {
      if (AdsManager* manager = self.Get()) manager->OnInitializedNetwork(started);
    };
    network->Initialize();
  }
}

void AdsManager::OnInitializedNetwork(IAdNetwork* network) {
  // The insert fails for a network already wired, which keeps its events from being handled twice.
  if (!network || !_wiredNetworks.insert(network).second) return;
  NetworkEntry* entry = nullptr;
  for (NetworkEntry& e : _networkDict)
    if (e.network == network && e.live.Alive()) entry = &e;
  if (AdsTracker* tracker = _tracker.Get()) tracker->SubscribeToNetwork(*network);
  auto wire = [&](IAdFormat* format, AdUnitType type) {
    if (!format) return;
    format->OnAdDisplayed().Add(this, &AdsManager::OnFullscreenDisplayed);
    format->OnAdDisplayFailed().Add(this, &AdsManager::OnFullscreenDisplayFailed);
    // The close event carries just the placement, so the lambda adds the ad type that picks which
    // capping to reset. The id is kept for removal in OnDestroy.
    engine::ListenerId id = format->OnAdClosed().Add(
        [this, type](const std::string& where) { OnFullscreenClosed(type, where); }, this);
    if (entry) entry->closeListeners.emplace_back(format, id);
  };
  wire(network->InterstitialAd(), AdUnitType::Interstitial);
  wire(network->RewardedAd(), AdUnitType::RewardedVideo);
  wire(network->AppOpenAd(), AdUnitType::AppOpen);
  wire(network->NativeFullScreenAd(), AdUnitType::NativeAd);
  // Banners are left out of wire: they do not pause capping or hide other banners.
  if (IBannerAd* banner = network->BannerAd()) banner->OnAdLoaded().Add(this, &AdsManager::OnBannerLoaded);
  const bool wasInitialized = isInitialized_;
  // Must be set before ShowPendingBanners, or ShowBanner would put the placements straight back
  // into the pending set. Later networks are wired above but do not repeat the announcement.
  isInitialized_ = true;
  if (wasInitialized) return;
  ShowPendingBanners();
  if (onAdsInitialized_.HasListeners()) onAdsInitialized_.Raise();
}

void AdsManager::ShowPendingBanners() {
  if (_pendingBannerShows.empty()) return;
  // Works on a swapped-out set because ShowBanner can lead to HideBanner, which erases from the
  // pending set.
  std::set<std::string> pending;
  pending.swap(_pendingBannerShows);
  for (const std::string& where : pending) ShowBanner(where);
}

bool AdsManager::RemoveAll() const { return RemoveAds().IsRemoveAllAds.Value(); }
bool AdsManager::RemoveInter() const { return RemoveAds().IsRemoveInter.Value(); }

// The first refusal decides and its reason is dropped here. With no conditions, everything passes.
bool AdsManager::PassesConditions(AdUnitType adType, const std::string& where) {
  std::string reason;
  for (const std::shared_ptr<IAdCondition>& condition : _showConditions)
    if (!condition->CanShow(adType, where, reason)) return false;
  return true;
}

void AdsManager::LogFunnel(std::string_view eventName, AdUnitType type, const std::string& where,
                           std::string_view source) {
  if (AdsTracker* tracker = _tracker.Get())
    tracker->LogAdsEventManager(eventName, AdTypeText(type), where, source);
}

IAdNetwork* AdsManager::GetAvailableProvider(AdUnitType adType, const std::string& where) {
  // Priority beats everything but availability: if the first network lacks the placement and the
  // second has it, the second serves it.
  for (MediationProvider provider : mediationPriority) {
    IAdNetwork* network = NetworkOf(provider);
    if (!network) continue;
    IAdFormat* format = FormatOf(*network, adType);
    if (format && format->IsAvailable(where)) return network;
  }
  return nullptr;
}

void AdsManager::LoadAd(AdUnitType adType, const std::string& where) {
  // Checked ahead of the loop, so an invalid type throws even when no network is registered.
  switch (adType) {
    case AdUnitType::Banner:
    case AdUnitType::Interstitial:
    case AdUnitType::RewardedVideo:
    case AdUnitType::AppOpen:
    case AdUnitType::NativeAd: break;
    default: throw std::out_of_range("adType");
  }
  for (NetworkEntry& entry : _networkDict) {
    if (!entry.live.Alive()) continue;
    // Loads on every live network that has the format, not just the preferred one, so a later show
    // has more to choose from.
    if (IAdFormat* format = FormatOf(*entry.network, adType)) format->Load(where);
  }
}

void AdsManager::ShowBanner(const std::string& where) {
  if (RemoveAll()) return;
  if (!isInitialized_) {
    // Kept until the first network starts. It is a set, so repeated requests for one placement
    // show it once.
    _pendingBannerShows.insert(where);
    return;
  }
  if (!PassesConditions(AdUnitType::Banner, where)) return;
  LogFunnel(AdsEvent::AdsRequest, AdUnitType::Banner, where);
  if (IAdNetwork* provider = GetAvailableProvider(AdUnitType::Banner, where)) {
    LogFunnel(AdsEvent::AdsAvailable, AdUnitType::Banner, where);
    // Recorded before Show, so a full-screen ad that opens later knows to hide and restore this
    // placement.
    _activeBanners.insert(where);
    provider->BannerAd()->Show(where);
    return;
  }
  LogFunnel(AdsEvent::AdsShowFail, AdUnitType::Banner, where, "no_ads_available");
  // The placement is not active yet. When the load finishes, OnBannerLoaded calls ShowBanner
  // again.
  LoadAd(AdUnitType::Banner, where);
}

void AdsManager::HideBanner(const std::string& where) {
  _activeBanners.erase(where);
  // Also cancels a request made before start-up, which would otherwise appear once a network is
  // ready.
  _pendingBannerShows.erase(where);
  for (NetworkEntry& entry : _networkDict)
    if (entry.live.Alive())
      if (IBannerAd* banner = entry.network->BannerAd()) banner->Hide(where);
}

void AdsManager::ShowInterstitial(const std::string& where, int currentLevel, AdCallback onSuccess,
                                  AdCallback onFail) {
  // Players without interstitials get the success callback, so game flow that waits for the ad
  // carries on.
  if (RemoveInter() || RemoveAll()) return Call(onSuccess);
  AdCappingManager* capping = AdCappingManager::Instance();
  if (capping && capping->IsAnyAdShowing()) return Call(onFail);
  if (!PassesConditions(AdUnitType::Interstitial, where)) return Call(onFail);
  ServeFullScreen(AdUnitType::Interstitial, where, currentLevel, std::move(onSuccess), std::move(onFail));
}

void AdsManager::ShowRewardedVideo(const std::string& where, int currentLevel, AdCallback onSuccess,
                                   AdCallback onFail) {
  // Goes straight to serving: neither the remove-ads settings nor the show conditions are
  // consulted for rewarded videos.
  ServeFullScreen(AdUnitType::RewardedVideo, where, currentLevel, std::move(onSuccess), std::move(onFail));
}

void AdsManager::ShowAppOpenAds(const std::string& where, AdCallback onSuccess, AdCallback onFail) {
  if (RemoveAll()) return Call(onSuccess);
  AdCappingManager* capping = AdCappingManager::Instance();
  const bool nothingOnScreen = !capping || !capping->IsAnyAdShowing();
  // Before the app has first been paused this counts as a cold start, and is refused unless the
  // configuration allows it. After one pause, the flag no longer matters.
  if (!(nothingOnScreen && (_hasBeenBackgrounded || _appOpenOnColdStart))) return Call(onFail);
  if (!PassesConditions(AdUnitType::AppOpen, where)) return Call(onFail);
  ServeFullScreen(AdUnitType::AppOpen, where, std::nullopt, std::move(onSuccess), std::move(onFail));
}

void AdsManager::ShowNativeAd(const std::string& where, AdCallback onSuccess, AdCallback onFail) {
  if (RemoveAll()) return Call(onSuccess);
  if (!PassesConditions(AdUnitType::NativeAd, where)) return Call(onFail);
  ServeFullScreen(AdUnitType::NativeAd, where, std::nullopt, std::move(onSuccess), std::move(onFail));
}

// The part every full-screen show shares once its own checks have passed: the funnel, the provider and its
// show, or the failure and (but for native pages) a load.
void AdsManager::ServeFullScreen(AdUnitType type, const std::string& where, std::optional<int> level,
                                 AdCallback onSuccess, AdCallback onFail) {
  LogFunnel(AdsEvent::AdsRequest, type, where);
  if (IAdNetwork* provider = GetAvailableProvider(type, where)) {
    LogFunnel(AdsEvent::AdsAvailable, type, where);
    // Just interstitials and rewarded videos pass a level; app-open and native ads pass nullopt
    // and register none.
    if (AdsTracker* tracker = _tracker.Get(); tracker && level)
      tracker->RegisterPlacementLevel(where, *level);
    // Native ads are shown through their own accessor. The other types are cast from the common
    // IAdFormat, so their formats must implement IFullScreenAd.
    if (type == AdUnitType::NativeAd)
      provider->NativeFullScreenAd()->Show(where, std::move(onSuccess), std::move(onFail));
    else
      dynamic_cast<IFullScreenAd*>(FormatOf(*provider, type))
          ->Show(where, std::move(onSuccess), std::move(onFail));
    return;
  }
  const bool native = type == AdUnitType::NativeAd;
  LogFunnel(AdsEvent::AdsShowFail, type, where, native ? "network_null" : "no_ads_available");
  // The caller is told at once; the load that follows serves a later attempt, not this one.
  Call(onFail);
  if (!native) LoadAd(type, where);
}

void AdsManager::HideNativeAd(const std::string&) {
  for (NetworkEntry& entry : _networkDict)
    if (entry.live.Alive())
      if (INativeFullScreenAd* native = entry.network->NativeFullScreenAd()) native->Hide();
}

// The availability queries ignore show conditions and capping, so true does not promise that a
// show call will succeed.
bool AdsManager::IsBannerAvailable(const std::string& where) {
  return GetAvailableProvider(AdUnitType::Banner, where) != nullptr;
}

bool AdsManager::IsRewardedVideoAvailable(const std::string& where) {
  return GetAvailableProvider(AdUnitType::RewardedVideo, where) != nullptr;
}

bool AdsManager::IsInterstitialAvailable(const std::string& where) {
  return !RemoveInter() && !RemoveAll() && GetAvailableProvider(AdUnitType::Interstitial, where) != nullptr;
}

bool AdsManager::IsAppOpenAdAvailable(const std::string& where) {
  return !RemoveAll() && GetAvailableProvider(AdUnitType::AppOpen, where) != nullptr;
}

bool AdsManager::IsNativeAdAvailable(const std::string& where) {
  return !RemoveAll() && GetAvailableProvider(AdUnitType::NativeAd, where) != nullptr;
}

void AdsManager::AddCondition(std::shared_ptr<IAdCondition> condition) {
  if (!condition) return;
  if (std::find(_showConditions.begin(), _showConditions.end(), condition) == _showConditions.end())
    _showConditions.push_back(std::move(condition));
  // A new condition may forbid banners already on screen, so they are checked again at once.
  RefreshBannerVisibility();
}

void AdsManager::RefreshBannerVisibility() {
  if (_activeBanners.empty()) return;
  // Iterates a copy because HideBanner erases from _activeBanners; looping over the set itself
  // would invalidate the iterator and the where reference.
  const std::set<std::string> active = _activeBanners;
  for (const std::string& where : active)
    if (RemoveAll() || !PassesConditions(AdUnitType::Banner, where)) HideBanner(where);
}

void AdsManager::SetConsent(bool isConsent) {
  for (NetworkEntry& entry : _networkDict)
    if (entry.live.Alive()) entry.network->SetConsent(isConsent);
}

void AdsManager::UpdateNativeCtaClickRate(float clickRate) {
  const float percent = clickRate * 100.0f;
  // The rate is a fraction and the fractional percent is cut off, not rounded: 0.125 gives 12.5
  // and is stored as 12.
  nativeCtaClickRate = engine::TruncateToInt(percent);
  NativeAdConfigBridge::SetGlobalCtaClickRate(nativeCtaClickRate);
}

void AdsManager::OnFullscreenDisplayed(const std::string&) {
  if (AdCappingManager* capping = AdCappingManager::Instance()) capping->PauseAllCapping();
  HideBannersForFullscreen();
}

void AdsManager::OnFullscreenDisplayFailed(const std::string&, const std::string&) {
  // Undoes the display handling but does not reset the capping, since no ad was seen.
  if (AdCappingManager* capping = AdCappingManager::Instance()) capping->ResumeAllCapping();
  RestoreBanners();
}

void AdsManager::OnFullscreenClosed(AdUnitType type, const std::string&) {
  if (AdCappingManager* capping = AdCappingManager::Instance()) {
    capping->ResumeAllCapping();
    // Restarts the capping of the type just closed; the other types merely resume.
    capping->ResetCapping(type);
  }
  RestoreBanners();
  AdHistoryTracker::MarkAdClosed(type);
}

void AdsManager::HideBannersForFullscreen() {
  for (MediationProvider provider : mediationPriority) {
    IAdNetwork* network = NetworkOf(provider);
    IBannerAd* banner = network ? network->BannerAd() : nullptr;
    if (!banner) continue;
    // Hides on the banner format directly. The manager's HideBanner would also erase the
    // placement, leaving RestoreBanners nothing to bring back.
    for (const std::string& where : _activeBanners) banner->Hide(where);
  }
}

void AdsManager::RestoreBanners() {
  // Ads may have been removed while the full-screen ad was up, in which case the banners stay
  // hidden.
  if (RemoveAll()) return;
  for (MediationProvider provider : mediationPriority) {
    IAdNetwork* network = NetworkOf(provider);
    IBannerAd* banner = network ? network->BannerAd() : nullptr;
    if (!banner) continue;
    for (const std::string& where : _activeBanners) banner->Restore(where);
  }
}

void AdsManager::OnBannerLoaded(const std::string& where) {
  // Conditions may have changed since the load began, so they are tested again. The loaded event
  // is raised either way.
  if (RemoveAll() || !PassesConditions(AdUnitType::Banner, where))
    HideBanner(where);
  else
    ShowBanner(where);
  OnBannerLoadedEvent().Raise(where);
}

void AdsManager::OnBannerSwapped(const std::string& last, const std::string& current) {
  _activeBanners.erase(last);
  // An empty name means nothing replaced the closed banner, so the old placement is just dropped.
  if (!current.empty()) _activeBanners.insert(current);
}

void AdsManager::OnRemoveAllAdsValueChanged(bool removeAll) {
  // Turning the setting off again does not bring banners back; they need a new show or load.
  if (!removeAll) return;
  const std::set<std::string> active = _activeBanners;
  for (const std::string& where : active) HideBanner(where);
}

void AdsManager::OnPauseChanged(bool paused) {
  // Never cleared, so one trip to the background lifts the cold-start limit on app-open ads for
  // this manager's lifetime.
  if (paused) _hasBeenBackgrounded = true;
}

}  // namespace Korvex::SDK
