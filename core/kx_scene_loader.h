// Loads one scene at a time on the routine runner, holding the new scene back until a minimum time has
// passed, and reports a smoothed progress. A scene of the engine is built when it is activated, so its load
// is ready at once and only the minimum time (real seconds) holds it back. Requests made during a load are
// dropped. A load always replaces the active scene: the engine holds one scene beside the persistent one.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/signal.h"

namespace Korvex::Core {

class KXSceneLoader {
 public:
  static constexpr std::string_view Tag = "SceneLoader";
  // The load progress at which a held-back scene is ready to be activated.
  static constexpr float ActivationThreshold = 0.9f;

  // Replaces the active scene; `minDuration` is in real seconds.
  static void LoadAsync(const std::string& sceneName, std::function<void()> onCompleted = {},
                        float minDuration = 0);
  // The scene at that place of the build list (the scenes in the order they were registered); its
  // reports and events name it "#" and the index.
  static void LoadAsync(int buildIndex, std::function<void()> onCompleted = {}, float minDuration = 0);
  static void ReloadCurrent(std::function<void()> onCompleted = {}, float minDuration = 0);

  static bool IsLoading();
  static const std::string& LoadingSceneName();
  static float Progress();
  static engine::Signal<const std::string&>& OnLoadStarted();
  static engine::Signal<float>& OnProgress();
  static engine::Signal<const std::string&>& OnLoadCompleted();

  // Once at application start: idle, no listeners.
  static void ResetStaticState();
};

}  // namespace Korvex::Core
