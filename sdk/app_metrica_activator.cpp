/*
 * Looks up the AppMetrica settings and keeps the stored first-launch flag.
 */
#include "sdk/app_metrica_activator.h"

#include "platform/storage/preference_store.h"
#include "sdk/korvex_sdk_config.h"

namespace Korvex::SDK {

namespace {
constexpr std::string_view kFirstLaunch = "FirstLaunch";
}  // namespace

const AppMetricaSettings* AppMetricaActivator::Settings() const {
  const KorvexSdkConfig* config = KorvexSdkConfig::Resolve(configOverride);
  return config ? &config->appMetrica : nullptr;
}

// Asking uses the answer up: a second caller in the same run already gets false, so the result
// must be kept if needed again.
bool AppMetricaActivator::IsFirstLaunch() {
  engine::PreferenceStore& store = engine::PreferenceStore::Main();
  if (store.HasKey(kFirstLaunch)) return false;
  store.SetInt(kFirstLaunch, 1);
  return true;
}

}  // namespace Korvex::SDK
