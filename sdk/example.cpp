/*
 * Ties show rules to the remote-configuration fetch and app-open ads to the end of a pause. Awake
 * subscribes to pause changes and Start to the fetch, and OnDestroy undoes both; the rules handed
 * to the ad manager are not removed here.
 */
#include "sdk/example.h"

#include <memory>

#include "platform/scene/world.h"
#include "platform/storage/preference_store.h"
#include "sdk/ad_capping_manager.h"
#include "sdk/ad_conditions.h"
#include "sdk/ads_manager.h"
#include "sdk/firebase_remote_config_utils.h"

namespace Korvex::SDK {

int Example::GetLevel() { return engine::PreferenceStore::Main().GetInt("Level", 1); }

void Example::Awake() {
  pauseListener_ = engine::World::PauseChanged().Add(this, [this](bool paused) { OnPause(paused); });
}

void Example::Start() {
  if (FirebaseRemoteConfigUtils* remote = FirebaseRemoteConfigUtils::Instance())
    remote->OnFetchCompleted.Add(this, &Example::OnFetchCompleted);
}

void Example::OnDestroy() {
  engine::World::PauseChanged().Remove(pauseListener_);
  if (FirebaseRemoteConfigUtils::IsInitialized())
    if (FirebaseRemoteConfigUtils* remote = FirebaseRemoteConfigUtils::Instance())
      remote->OnFetchCompleted.Remove(this, &Example::OnFetchCompleted);
}

// The result is ignored, so a failed fetch registers the rules too, with the values the fields
// then hold.
void Example::OnFetchCompleted(bool) {
  AdsManager* ads = AdsManager::Instance();
  FirebaseRemoteConfigUtils* remote = FirebaseRemoteConfigUtils::Instance();
  if (!ads || !remote) return;
  // The capping time is copied now, so a later change of the field does not reach this rule; the
  // banner switch below reads its field whenever it is called.
  ads->AddCondition(std::make_shared<CappingTimeCondition>(
      AdUnitType::Interstitial, static_cast<float>(remote->inter_capping_time), 0));
  ads->AddCondition(std::make_shared<MinLevelCondition>(remote->inter_start_level, &Example::GetLevel));
  ads->AddCondition(
      std::make_shared<CrossFormatCooldownCondition>(AdUnitType::AppOpen, AdUnitType::RewardedVideo, 10));
  ads->AddCondition(
      std::make_shared<CrossFormatCooldownCondition>(AdUnitType::AppOpen, AdUnitType::Interstitial, 10));
  engine::Ref<FirebaseRemoteConfigUtils> config(remote);
  ads->AddCondition(std::make_shared<ShowAdByKey>(AdUnitType::Banner, [config] {
    FirebaseRemoteConfigUtils* values = config.Get();
    return values && !values->enable_banner;
  }));
}

void Example::OnPause(bool paused) {
  if (paused) return;
  AdCappingManager* capping = AdCappingManager::Instance();
  // A positive pause count stops the ad; without a capping manager it is still asked for.
  if (capping && capping->PauseCount() > 0) return;
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowAppOpenAds("default");
}

}  // namespace Korvex::SDK
