/*
 * Passes ad requests on to the AdsManager singleton; without one a request does nothing, and
 * neither callback runs.
 */
#include "game/data/ads/ads_rule_custom_devar.h"

#include <utility>

#include "game/data/forge/so_rarity_config_data.h"
#include "game/data/player/game_settings_model.h"
#include "platform/base/numbers.h"
#include "sdk/ads_manager.h"

namespace Games {

using Korvex::SDK::AdCallback;
using Korvex::SDK::AdsManager;

int AdsRuleCustomDevar::CurrentLevel() { return SORarityConfigData::CurrentForgeLevel(); }

void AdsRuleCustomDevar::ShowRewardedVideo(const std::string& where, AdCallback onComplete,
                                           AdCallback onFail) {
  // The level is 0-based, so forge level 4 is sent as 5; the saturating add keeps the largest int
  // from wrapping around.
  if (AdsManager* ads = AdsManager::Instance())
    ads->ShowRewardedVideo(where, engine::SaturatingAdd(CurrentLevel(), 1), std::move(onComplete),
                           std::move(onFail));
}

void AdsRuleCustomDevar::ShowInterstitial(const std::string& where, AdCallback onComplete) {
  // Read at each request, so a removal applies from the next interstitial on. Rewarded, app-open
  // and banner ads do not consult this setting.
  if (Scripts::Model::GameSettingsModel::Instance().IsRemoveAdsInter.Value()) return;
  if (AdsManager* ads = AdsManager::Instance())
    ads->ShowInterstitial(where, engine::SaturatingAdd(CurrentLevel(), 1), std::move(onComplete), {});
}

void AdsRuleCustomDevar::ShowAppOpenAds(const std::string& where) {
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowAppOpenAds(where);
}

void AdsRuleCustomDevar::ShowBanner(const std::string& where) {
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner(where);
}

}  // namespace Games
