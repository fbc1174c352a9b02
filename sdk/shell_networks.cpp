/*
 * Each network resolves the ads configuration through its own override and returns a pointer into
 * that object, or null when none resolves.
 */
#include "sdk/iron_source_network.h"
#include "sdk/korvex_ads_config.h"
#include "sdk/max_network.h"

namespace Korvex::SDK {

MaxAdsSettings* MaxNetwork::Settings() const {
  KorvexAdsConfig* config = KorvexAdsConfig::Resolve(configOverride);
  return config ? &config->max : nullptr;
}

IronSourceAdsSettings* IronSourceNetwork::Settings() const {
  KorvexAdsConfig* config = KorvexAdsConfig::Resolve(configOverride);
  return config ? &config->ironSource : nullptr;
}

}  // namespace Korvex::SDK
