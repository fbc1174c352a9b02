/*
 * Puts the analytics components on the given root, adding only those it lacks, so a repeated call
 * makes no second copy, and then runs the start calls of three further clients.
 */
#include "sdk/analytics_services.h"

#include "platform/scene/object.h"
#include "platform/services/attribution_startup.h"
#include "sdk/app_metrica_activator.h"
#include "sdk/apps_flyer_utils.h"
#include "sdk/facebook_sdk_bootstrap.h"
#include "sdk/firebase_remote_config_utils.h"
#include "sdk/firebase_utils.h"
#include "sdk/game_analytics_sdk_bootstrap.h"

namespace Korvex::SDK {

void AnalyticsServices::Place(engine::Object& root) {
  root.GetOrAdd<FirebaseUtils>();
  // The start-up component first: the AppsFlyer wrapper configures it in its own set-up.
  if (!root.GetInChildren<engine::AttributionStartup>(true))
    engine::Object::Create(AttributionStartupName, &root).Add<engine::AttributionStartup>();
  // Has to follow the block above, or its set-up could find no start-up component to configure.
  root.GetOrAdd<AppsFlyerUtils>();
  root.GetOrAdd<FirebaseRemoteConfigUtils>();
  AppMetricaActivator::Activate();
  FacebookSdkBootstrap::TryInitialize();
  GameAnalyticsSdkBootstrap::RunAfterSceneLoad();
}

}  // namespace Korvex::SDK
