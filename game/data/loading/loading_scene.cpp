/*
 * Takes the player from the loading screen into the main scene through a chain of routines, each
 * starting the next. DownloadBundles fetches the preload labels, GotoMainScene runs a timed
 * progress bar while sprites are prepared and the data holder gets ready, and LoadMainScene
 * switches scenes and counts the launch. A failed download is only noted, but missing
 * configuration tables or a scene that does not load end the chain with the screen still up.
 */
#include "game/data/loading/loading_scene.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/addressable_data_holder.h"
#include "core/config_assets.h"
#include "core/coroutine_runner.h"
#include "core/kx_logger.h"
#include "core/local_storage_utils.h"
#include "core/resources_singleton.h"
#include "game/data/ads/ads_rule_custom_devar.h"
#include "game/data/ads/log_cpagg_ads.h"
#include "game/data/time/time_manager_vell.h"
#include "platform/animation/tweens.h"
#include "platform/content/content.h"
#include "platform/render/sprites.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "platform/text/ascii_text.h"
#include "platform/text/text_format.h"
#include "sdk/korvex_analytics.h"

namespace Games::Scripts::UI {

using Korvex::Core::AddressableDataHolder;
using Korvex::Core::KXLogger;
using Korvex::Core::LocalStorageUtils;

namespace {

using engine::AsciiText::IsBlank;

engine::Object& RootOf(engine::Object& object) {
  engine::Object* root = &object;
  while (root->Parent()) root = root->Parent();
  return *root;
}

AddressableDataHolder* Holder() {
  return Korvex::Core::ResourcesSingleton<AddressableDataHolder>::Instance();
}

// Waits for a content request; a released or empty handle counts as done.
template <typename T>
engine::detail::WaitAwaiter Done(const engine::Handle<T>& handle) {
  // The condition is polled on later frames, so it holds its own copy of the handle.
  return engine::Until([handle] { return !handle.IsValid() || handle.IsDone(); });
}

// The bytes still to download for the label; a failed query counts as nothing.
int64_t DownloadSizeOf(const engine::Handle<int64_t>& size) {
  return size.Succeeded() && size.Result() ? *size.Result() : 0;
}

}  // namespace

std::string LoadingScene::FormatBytes(int64_t bytes) {
  // The unit changes at 1,000,000 bytes while the divisors are powers of 1024: 999,999 bytes shows
  // as 976.56Kb and 1,000,000 as 0.95Mb.
  if (bytes < 1000000) return engine::Format("{0:0.00}Kb", static_cast<float>(bytes) / 1024.0f);
  return engine::Format("{0:0.00}Mb", static_cast<float>(bytes) / 1048576.0f);
}

std::vector<std::string> LoadingScene::CollectValidPreloadLabels() const {
  std::vector<std::string> valid;
  for (const std::string& label : preloadLabels)
    if (!IsBlank(label) && !engine::Content::Locations(label).empty()) valid.push_back(label);
  return valid;
}

std::vector<std::string> LoadingScene::MissingConfigurationAssets() {
  // Without the holder its own name is reported and the tables are not asked.
  if (!Holder()) return {"Data/Singletons"};
  return Korvex::Core::ConfigAssets::MissingTables();
}

void LoadingScene::EnsureCoroutineRunner() {
  if (Korvex::Core::CoroutineRunner::IsInitialized()) return;
  engine::Object::Create("CoroutineRunner").Add<Korvex::Core::CoroutineRunner>();
}

void LoadingScene::EnsureTimeManager() {
  if (engine::World::FindFirst<TimeCustom::TimeManagerVell>()) return;
  engine::Object::Create("TimeManagerVell").Add<TimeCustom::TimeManagerVell>();
}

void LoadingScene::SetProgressFill(float progress) {
  engine::Image* bar = imProgress.Get();
  if (!bar) return;
  // Progress arrives as often as every frame, faster than the 0.2 s tween ends. The old tween must
  // go first, or two would write the fill at once; the new one starts from the fill reached so
  // far.
  _imTween.Kill();
  engine::Ref<engine::Image> target = bar;
  _imTween = engine::Tweens::To<float>([target] { return target ? target->FillAmount() : 0.0f; },
                                       [target](float fill) {
                                         if (target) target->SetFillAmount(fill);
                                       },
                                       progress, 0.2f)
                 .SetLink(*bar);
}

void LoadingScene::SetDownloadProgress(float progress, int64_t currentBytes, int64_t totalBytes) {
  SetProgressFill(progress);
  ShowStatus(engine::Format("Downloading... {0:0.00}% - {1} / {2}", progress * 100, FormatBytes(currentBytes),
                            FormatBytes(totalBytes)));
}

void LoadingScene::SetSceneLoadProgress(float progress) {
  SetProgressFill(progress);
  ShowStatus(engine::Format("Loading... {0:F1}%", progress * 100));
}

void LoadingScene::ShowStatus(const std::string& text) {
  if (engine::Text* status = txtLoadStatus.Get()) status->SetText(text);
}

// Only the key's presence counts, not its value.
bool LoadingScene::IsFirstLoading() { return !LocalStorageUtils::HasKey(FIRST_PASS_LOADING); }

void LoadingScene::SetFirstLoading() { LocalStorageUtils::SetInt(FIRST_PASS_LOADING, 1); }

void LoadingScene::PassLoading() {
  const int count = LocalStorageUtils::GetInt(NUMBER_PASS_LOADING, 0) + 1;
  LocalStorageUtils::SetInt(NUMBER_PASS_LOADING, count);
  if (LogCPAGGAds* log = LogCPAGGAds::Instance()) log->PlayOpenGame(count);
}

// Once the references are cleared, later progress and status calls find no widget and do nothing.
void LoadingScene::ReleaseLoadingUi() {
  _imTween.Kill();
  _imTween = {};
  imProgress = nullptr;
  txtLoadStatus = nullptr;
}

void LoadingScene::Start() {
  Korvex::SDK::KorvexAnalytics::LogStartLoading();
  // The desktop window keeps the display awake while it is shown.
  StartRoutine(DownloadBundles());
}

void LoadingScene::OnDestroy() { ReleaseLoadingUi(); }

engine::Routine LoadingScene::DownloadBundles() {
  // The host opens the content service before the first scene. Its cache holds only what was downloaded,
  // so clearing it here makes every label below count as not downloaded yet.
  if (clearCache) engine::Content::ClearCache();
  EnsureCoroutineRunner();
  EnsureTimeManager();
  if (AddressableDataHolder* holder = Holder()) holder->Initialize();

  const std::vector<std::string> labels = CollectValidPreloadLabels();
  // All sizes are summed before the first download, so the bar can run over the total instead of
  // starting again for each label.
  int64_t total = 0;
  for (const std::string& label : labels) {
    engine::Handle<int64_t> size = engine::Content::GetDownloadSize(label);
    co_await Done(size);
    total += DownloadSizeOf(size);
  }
  if (total > 0) {
    float downloaded = 0;
    for (const std::string& label : labels) {
      // Asked again right before the download, so a label with nothing left to fetch by now is
      // skipped.
      engine::Handle<int64_t> sizeQuery = engine::Content::GetDownloadSize(label);
      co_await Done(sizeQuery);
      const int64_t size = DownloadSizeOf(sizeQuery);
      if (size <= 0) continue;
      engine::Handle<bool> download = engine::Content::Download(label);
      while (download.IsValid() && !download.IsDone()) {
        co_await engine::NextFrame();
        // With 100 of 400 bytes done and a 200-byte label at half, current is 200 and the bar
        // shows 50%.
        const float current = downloaded + download.PercentComplete() * static_cast<float>(size);
        SetDownloadProgress(current / static_cast<float>(total), static_cast<int64_t>(current), total);
      }
      if (download.Status() == engine::LoadStatus::Failed) _error += download.Error() + "\n";
      // The full size is added even after a failure, so the bar moves on with the next label.
      downloaded += static_cast<float>(size);
      download.Release();
    }
  }
  StartRoutine(GotoMainScene());
}

engine::Routine LoadingScene::GotoMainScene() {
  float progress = 0;
  size_t prepared = 0;
  SetSceneLoadProgress(progress);
  // The bar here follows time, not work: with fakeLoadTime 2 and percentFakeLoad 0.9 it runs for
  // about 1.8 s.
  while (progress < percentFakeLoad) {
    co_await engine::NextFrame();
    // One sprite a frame spreads the cost while the bar moves; those left over are prepared
    // together after the loop.
    if (prepared < preloadSprites.size()) engine::render::Sprites::Prepare(preloadSprites[prepared++]);
    progress += engine::Time::DeltaTime() / fakeLoadTime;
    SetSceneLoadProgress(progress);
  }
  while (prepared < preloadSprites.size()) engine::render::Sprites::Prepare(preloadSprites[prepared++]);
  co_await WaitForAddressableDataHolder();

  // Must follow the wait above, which also returns normally when it times out. This check is what
  // keeps the main scene from opening without its tables.
  const std::vector<std::string> missing = MissingConfigurationAssets();
  if (!missing.empty()) {
    std::string names;
    for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
    KXLogger::Error(Tag, "The game cannot start without its data: " + names + " did not load.");
    ShowStatus("Game data missing: " + names);
    co_return;
  }
  StopRoutine(_loadSceneCoroutine);
  _loadSceneCoroutine = StartRoutine(LoadMainScene());
}

engine::Routine LoadingScene::WaitForAddressableDataHolder() {
  AddressableDataHolder* holder = Holder();
  if (!holder) co_return;
  // DownloadBundles already asked for this; it is asked again if the holder is still not ready.
  if (!holder->Initialized()) {
    EnsureCoroutineRunner();
    holder->Initialize();
  }
  float waited = 0;
  while (!holder->Initialized()) {
    // The time waited is the sum of frame times, and giving up only logs; the caller decides what
    // follows.
    if (waited >= kHolderWaitSeconds) {
      KXLogger::Error(Tag,
                      "AddressableDataHolder vẫn chưa sẵn sàng sau khi chờ. Hãy kiểm tra label \"Data\".");
      co_return;
    }
    waited += engine::Time::DeltaTime();
    co_await engine::NextFrame();
  }
}

engine::Routine LoadingScene::LoadMainScene() {
  // Stops the fill tween before the scene changes. From here on ShowStatus has no text to write
  // to, so a failed load is reported in the log only.
  ReleaseLoadingUi();
  // The screen stays up over the scene change until the launch is counted; then it destroys itself.
  RootOf(Owner()).DontDestroyOnLoad();
  engine::Handle<bool> load = engine::Content::LoadScene(sceneAddress);
  while (load.IsValid() && !load.IsDone()) co_await engine::NextFrame();
  // On failure the launch is not counted and the first-pass key is not set by this run.
  if (!load.Succeeded()) {
    KXLogger::Error(Tag, "Failed to load scene '" + sceneAddress + "'.");
    co_return;
  }
  Korvex::SDK::KorvexAnalytics::LogCompleteLoading();
  SetFirstLoading();
  PassLoading();
  // Reads the count PassLoading has just raised, so it must come after that call. Equality limits
  // the ad to the second completed load: a count of 1 or 3 shows none.
  if (LocalStorageUtils::GetInt(NUMBER_PASS_LOADING, 0) == 2)
    if (AdsRuleCustomDevar* ads = AdsRuleCustomDevar::Instance()) ads->ShowAppOpenAds("main");
  // Comes last because it destroys the hierarchy this component belongs to.
  RootOf(Owner()).Destroy();
}

}  // namespace Games::Scripts::UI
