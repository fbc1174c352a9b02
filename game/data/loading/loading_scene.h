// The loading screen's sequence, from a cold start to "Main": makes sure the routine runner and the game
// clock exist, starts the configuration-asset holder, downloads the content of the preload labels with a
// progress bar and text, shows a short fake progress while it makes the large art ahead of play, waits for
// the holder, loads "Main" as the only scene, counts the launch and destroys itself. A failed download or a
// slow holder never stops it. A configuration table the game needs that is still missing after the wait does:
// it is logged and named in the status line, and the screen stays, with no player record changed. A failed
// load of "Main" stops it too.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/tween.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace Games::Scripts::UI {

class LoadingScene : public engine::Component {
 public:
  static constexpr std::string_view Tag = "LoadingScene";
  static constexpr std::string_view FIRST_PASS_LOADING = "f_pass_loading";
  static constexpr std::string_view NUMBER_PASS_LOADING = "number_pass_loading";
  // How long the holder may take, in frame time.
  static constexpr float kHolderWaitSeconds = 15;

  // Both may be absent.
  engine::Ref<engine::Text> txtLoadStatus;
  // A filled image: its fill amount is the progress.
  engine::Ref<engine::Image> imProgress;
  // Clears the content's download cache before the content service starts, on every start.
  bool clearCache = false;
  std::string sceneAddress = "Main";
  std::vector<std::string> preloadLabels{"Data", "Screen", "Popup"};
  // Sprites made during the fake progress, one a frame, so that large art first shown in play (the battle
  // maps) costs no frame there; those the fake progress leaves are made before "Main" loads.
  std::vector<std::string> preloadSprites;
  // The fake progress would run from 0 to 1 in fakeLoadTime seconds; it stops at percentFakeLoad.
  float fakeLoadTime = 2;
  float percentFakeLoad = 0.7f;

  // Under 1,000,000 bytes in Kb of 1024 bytes ("976.56Kb"), from there on in Mb of 1,048,576 ("0.95Mb").
  static std::string FormatBytes(int64_t bytes);
  // The preload labels that are not blank and have content, in their order.
  std::vector<std::string> CollectValidPreloadLabels() const;
  // The game's tuning tables (every registered ScriptableObjectSingleton) that the holder has not loaded,
  // by class name. The sound list is not one of them: without it the game runs silent.
  static std::vector<std::string> MissingConfigurationAssets();

  static void EnsureCoroutineRunner();
  static void EnsureTimeManager();

  void SetDownloadProgress(float progress, int64_t currentBytes, int64_t totalBytes);
  void SetSceneLoadProgress(float progress);
  // Tweens the bar's fill to `progress` over 0.2 s.
  void SetProgressFill(float progress);

  static bool IsFirstLoading();
  static void SetFirstLoading();
  // Raises the launch count and reports it.
  static void PassLoading();

  // Stops the bar's tween and lets go of the bar and the text.
  void ReleaseLoadingUi();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine DownloadBundles();
  engine::Routine GotoMainScene();
  engine::Routine WaitForAddressableDataHolder();
  engine::Routine LoadMainScene();
  void ShowStatus(const std::string& text);

  // Download errors, collected; nothing shows them and they do not change the path.
  std::string _error;
  engine::Tween _imTween;
  engine::RoutineHandle _loadSceneCoroutine;
};

}  // namespace Games::Scripts::UI
