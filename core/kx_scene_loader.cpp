#include "core/kx_scene_loader.h"

#include <algorithm>

#include "core/coroutine_runner.h"
#include "core/kx_logger.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "platform/text/text_format.h"

namespace Korvex::Core {

namespace {
struct LoaderState {
  bool loading = false;
  std::string sceneName;
  float progress = 0;
};

LoaderState& L() {
  static LoaderState* l = new LoaderState;
  return *l;
}

void Report(float progress) {
  L().progress = std::clamp(progress, 0.0f, 1.0f);
  KXSceneLoader::OnProgress().Dispatch(L().progress);
}

// `name` is what reports and events call the scene; `scene` is the one loaded.
engine::Routine LoadRoutine(std::string name, std::string scene, std::function<void()> onCompleted,
                            float minDuration) {
  auto& l = L();
  l.loading = true;
  l.sceneName = name;
  Report(0);
  KXSceneLoader::OnLoadStarted().Dispatch(name);

  // The scene's build runs when it is activated, so its load stands ready at the threshold from the start
  // and only the minimum time holds it back.
  float elapsed = 0;
  while (elapsed < minDuration) {
    Report(elapsed / minDuration);
    co_await engine::NextFrame();
    elapsed += engine::Time::UnscaledDeltaTime();
  }

  Report(1);
  engine::World::LoadScene(scene);
  // The scene is replaced at the end of this frame; a later request of someone else replaces ours.
  co_await engine::Until([] { return !engine::World::IsLoadingScene(); });

  l.loading = false;
  l.sceneName.clear();
  KXSceneLoader::OnLoadCompleted().Dispatch(name);
  if (onCompleted) onCompleted();
}
}  // namespace

void KXSceneLoader::LoadAsync(const std::string& sceneName, std::function<void()> onCompleted,
                              float minDuration) {
  if (sceneName.empty()) {
    KXLogger::Error(Tag, "LoadAsync called with an empty scene name");
    return;
  }
  if (!engine::World::HasScene(sceneName)) {
    KXLogger::Error(Tag, "Scene '" + sceneName + "' không có trong Build Settings.");
    return;
  }
  // While quitting there is no runner to carry the load.
  if (L().loading || MonoSingletonSession::IsQuitting()) return;
  CoroutineRunner::RunCoroutineWithoutReturn(
      LoadRoutine(sceneName, sceneName, std::move(onCompleted), minDuration));
}

void KXSceneLoader::LoadAsync(int buildIndex, std::function<void()> onCompleted, float minDuration) {
  const std::vector<std::string>& scenes = engine::World::SceneNames();
  if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.size())) {
    KXLogger::Error(Tag, engine::Format("Build index {0} nằm ngoài Build Settings.", buildIndex));
    return;
  }
  if (L().loading || MonoSingletonSession::IsQuitting()) return;
  CoroutineRunner::RunCoroutineWithoutReturn(LoadRoutine(
      engine::Format("#{0}", buildIndex), scenes[buildIndex], std::move(onCompleted), minDuration));
}

void KXSceneLoader::ReloadCurrent(std::function<void()> onCompleted, float minDuration) {
  LoadAsync(engine::World::ActiveScene().Name(), std::move(onCompleted), minDuration);
}

bool KXSceneLoader::IsLoading() { return L().loading; }
const std::string& KXSceneLoader::LoadingSceneName() { return L().sceneName; }
float KXSceneLoader::Progress() { return L().progress; }

engine::Signal<const std::string&>& KXSceneLoader::OnLoadStarted() {
  static auto* s = new engine::Signal<const std::string&>;
  return *s;
}

engine::Signal<float>& KXSceneLoader::OnProgress() {
  static auto* s = new engine::Signal<float>;
  return *s;
}

engine::Signal<const std::string&>& KXSceneLoader::OnLoadCompleted() {
  static auto* s = new engine::Signal<const std::string&>;
  return *s;
}

void KXSceneLoader::ResetStaticState() {
  auto& l = L();
  l.loading = false;
  l.sceneName.clear();
  l.progress = 0;
  OnLoadStarted().Clear();
  OnProgress().Clear();
  OnLoadCompleted().Clear();
}

}  // namespace Korvex::Core
