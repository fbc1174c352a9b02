// Places the analytics services where they live for the whole run: on the SDK's root object of the loading
// scene, which survives scene loads, so that no event, fetch result or banner rule is lost with a scene.
#pragma once

namespace engine {
class Object;
}

namespace Korvex::SDK {

class AnalyticsServices {
 public:
  static constexpr const char* AttributionStartupName = "AppsFlyerObject";

  // Adds to `root` what it lacks of FirebaseUtils, the attribution client's start-up component (on a child
  // "AppsFlyerObject"), AppsFlyerUtils and FirebaseRemoteConfigUtils; then starts the social client and has
  // the game-analytics client start once the scene has loaded. Called after the ad manager is on the root,
  // while the loading scene is built, so that the analytics client has started before its first frame.
  static void Place(engine::Object& root);
};

}  // namespace Korvex::SDK
