/*
 * Finds the unit config for an ad type, loads the configuration asset through the resource cache,
 * and runs the conversion of older entries from the asset down to each single unit config.
 */
#include "sdk/korvex_ads_config.h"

#include "core/config_assets.h"
#include "sdk/resource_asset.h"

namespace Korvex::SDK {

KX_CONFIG_ASSET(KorvexAdsConfig);

// Shares the switch of the const overload. Casting const away is sound here because this overload
// is only called on a set that is not const.
AdUnitConfig* AdUnitConfigSet::Get(AdUnitType type) {
  return const_cast<AdUnitConfig*>(static_cast<const AdUnitConfigSet*>(this)->Get(type));
}

const AdUnitConfig* AdUnitConfigSet::Get(AdUnitType type) const {
  switch (type) {
    case AdUnitType::Banner: return &banner;
    case AdUnitType::Interstitial: return &interstitial;
    case AdUnitType::RewardedVideo: return &rewarded;
    case AdUnitType::AppOpen: return &appOpen;
    case AdUnitType::NativeAd: return &nativeAd;
  }
  return nullptr;
}

// The pointers lead into this set, so they are valid only while it exists at the same address.
std::vector<AdUnitConfig*> AdUnitConfigSet::All() {
  return {&banner, &interstitial, &rewarded, &appOpen, &nativeAd};
}

bool AdUnitConfigSet::MigrateLegacyEntries() {
  bool changed = false;
  for (AdUnitConfig* config : All())
    if (config->MigrateLegacyEntries()) changed = true;
  return changed;
}

KorvexAdsConfig* KorvexAdsConfig::Instance() {
  return ResourceAsset<KorvexAdsConfig>::Instance(ResourcePath,
                                                  "Không tìm thấy KorvexAdsConfig. Mở menu Korvex/SDK/Setup "
                                                  "rồi bấm 'Save Configuration' để tạo asset tại "
                                                  "Resources/KorvexSDK/KorvexAdsConfig.asset");
}

void KorvexAdsConfig::ClearCache() { ResourceAsset<KorvexAdsConfig>::ClearCache(); }

bool KorvexAdsConfig::MigrateLegacyEntries() {
  // Each network is converted in its own statement. Joined directly with ||, the first true would
  // skip the networks after it.
  const bool a = admob.units.MigrateLegacyEntries();
  const bool m = max.units.MigrateLegacyEntries();
  const bool i = ironSource.units.MigrateLegacyEntries();
  return a || m || i;
}

}  // namespace Korvex::SDK
