/*
 * Hooks a one-shot listener to the scene-loaded signal, which starts the client and logs the
 * platform.
 */
#include "sdk/game_analytics_sdk_bootstrap.h"

#include <memory>
#include <string>

#include "platform/base/log.h"
#include "platform/scene/world.h"
#include "platform/services/game_analytics_client.h"

namespace Korvex::SDK {

namespace {
constexpr const char* kPlatformName =
#if defined(__ANDROID__)
    "Android";
#elif defined(__linux__)
    "Linux";
#else
    "Desktop";
#endif
}  // namespace

void GameAnalyticsSdkBootstrap::TryInitialize() {
  auto& client = engine::GameAnalyticsClient::Current();
  if (client.IsInitialized()) return;
  client.Initialize();
  engine::Log::Info(
      std::string("[KorvexSDK][GameAnalytics] Đã gọi GameAnalytics.Initialize() trên nền tảng ") +
      kPlatformName + ".");
}

void GameAnalyticsSdkBootstrap::RunAfterSceneLoad() {
  static bool armed = false;
  if (armed) return;
  armed = true;
  // The listener needs its own id to remove itself, but Add returns the id only after the lambda
  // has been built. The shared holder is filled afterwards and lives as long as the lambda that
  // captured it.
  auto id = std::make_shared<engine::ListenerId>();
  *id = engine::World::SceneLoaded().Add([id](const std::string&) {
    engine::World::SceneLoaded().Remove(*id);
    TryInitialize();
  });
}

}  // namespace Korvex::SDK
