#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/kx_scene_loader.h"
#include "core/mono_singleton_session.h"
#include "platform/scene/world.h"
#include "tests/core/logged_lines.h"

using namespace Korvex::Core;
using engine::Object;
using engine::World;

namespace {
constexpr float kFrame = 0.25f;

class SceneLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MonoSingletonSession::BeginSession();
    KXSceneLoader::ResetStaticState();
    World::RegisterScene("Loading", [] { Object::Create("loading screen"); });
    World::RegisterScene("Main", [] { Object::Create("main screen"); });
    World::LoadSceneNow("Loading");
    KXSceneLoader::OnProgress().Add([this](float p) { progress.push_back(p); });
    KXSceneLoader::OnLoadStarted().Add([this](const std::string& s) { events.push_back("started " + s); });
    KXSceneLoader::OnLoadCompleted().Add(
        [this](const std::string& s) { events.push_back("completed " + s); });
  }
  std::vector<float> progress;
  std::vector<std::string> events;
};
}  // namespace

TEST_F(SceneLoaderTest, HoldsTheSceneBackForTheMinimumTime) {
  int completed = 0;
  KXSceneLoader::LoadAsync(
      "Main", [&] { ++completed; }, 1);
  EXPECT_TRUE(KXSceneLoader::IsLoading());
  EXPECT_EQ(KXSceneLoader::LoadingSceneName(), "Main");
  for (int i = 0; i < 3; ++i) World::Tick(kFrame);
  EXPECT_EQ(World::ActiveScene().Name(), "Loading");
  EXPECT_EQ(progress, (std::vector<float>{0, 0, 0.25f, 0.5f, 0.75f}));

  World::Tick(kFrame);  // 1 s: activated at the end of this frame
  EXPECT_EQ(progress.back(), 1);
  EXPECT_EQ(World::ActiveScene().Name(), "Main");
  EXPECT_EQ(completed, 0);
  World::Tick(kFrame);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(KXSceneLoader::IsLoading());
  EXPECT_EQ(events, (std::vector<std::string>{"started Main", "completed Main"}));
}

TEST_F(SceneLoaderTest, WithoutAMinimumTheSceneGoesAtOnceAndLaterRequestsAreDropped) {
  int first = 0;
  int second = 0;
  KXSceneLoader::LoadAsync("Main", [&] { ++first; });
  KXSceneLoader::ReloadCurrent([&] { ++second; });
  EXPECT_EQ(progress, (std::vector<float>{0, 1}));
  World::Tick(kFrame);
  World::Tick(kFrame);
  EXPECT_EQ(World::ActiveScene().Name(), "Main");
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);

  KXSceneLoader::ReloadCurrent([&] { ++second; });
  World::Tick(kFrame);
  World::Tick(kFrame);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(events.back(), "completed Main");
}

TEST_F(SceneLoaderTest, BadNamesAreLoggedAndNothingStarts) {
  LoggedLines log;
  KXSceneLoader::LoadAsync("");
  KXSceneLoader::LoadAsync("Nowhere");
  EXPECT_FALSE(KXSceneLoader::IsLoading());
  EXPECT_EQ(log.Of(engine::LogKind::Error),
            (std::vector<std::string>{"[SceneLoader] LoadAsync called with an empty scene name",
                                      "[SceneLoader] Scene 'Nowhere' không có trong Build Settings."}));
}

TEST_F(SceneLoaderTest, LoadsByPlaceInTheBuildListUnderAHashName) {
  const std::vector<std::string>& scenes = World::SceneNames();
  const auto main = std::find(scenes.begin(), scenes.end(), "Main");
  ASSERT_NE(main, scenes.end());
  const int index = static_cast<int>(main - scenes.begin());

  LoggedLines log;
  KXSceneLoader::LoadAsync(-1);
  KXSceneLoader::LoadAsync(static_cast<int>(scenes.size()));
  EXPECT_FALSE(KXSceneLoader::IsLoading());
  EXPECT_EQ(log.Of(engine::LogKind::Error),
            (std::vector<std::string>{"[SceneLoader] Build index -1 nằm ngoài Build Settings.",
                                      "[SceneLoader] Build index " + std::to_string(scenes.size()) +
                                          " nằm ngoài Build Settings."}));

  int completed = 0;
  KXSceneLoader::LoadAsync(index, [&] { ++completed; });
  const std::string name = "#" + std::to_string(index);
  EXPECT_EQ(KXSceneLoader::LoadingSceneName(), name);
  World::Tick(kFrame);
  World::Tick(kFrame);
  EXPECT_EQ(World::ActiveScene().Name(), "Main");
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"started " + name, "completed " + name}));
}
