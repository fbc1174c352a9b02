/*
 * Tests the loading scene from launch to the main scene. A test registers a small loading scene
 * and a main scene, loads the first and ticks frames until no LoadingScene is found, which means
 * that main has taken over. Along the way the sequence needs its tables, downloads labelled
 * content, makes sprites and shows a progress that is not measured. The launch counters change
 * only when main is reached, so the runs that are meant to get stuck check that storage was left
 * alone.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/local_storage_utils.h"
#include "game/data/loading/loading_scene.h"
#include "platform/canvas/text/text.h"
#include "platform/content/content.h"
#include "platform/render/graphics.h"
#include "platform/render/sprites.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/services/ad_card.h"
#include "tests/game/data/table_fixture.h"
#include "tests/platform/render/fakes.h"
#include "tests/sdk/ads_manager_fixture.h"

namespace Games::Scripts::UI {
namespace {

using Korvex::Core::LocalStorageUtils;

constexpr const char* kLoading = "TestLoading";

// A loading scene of the sequence alone, with no preload labels unless given, going to `main`. The status
// line is kept in `status` so that a test can read it after the sequence let go of it.
void RegisterLoadingScene(std::string main, engine::Ref<engine::Text>* status = nullptr,
                          std::vector<std::string> labels = {}) {
  // The builder runs at each load, after this function has returned, so it copies its arguments.
  // The pointer in status still leads to the test's own variable, which must outlive the loads.
  engine::World::RegisterScene(kLoading, [main, status, labels] {
    engine::Object& root = engine::Object::CreateUI("LoadingScreen");
    engine::Text& text = engine::Object::CreateUI("txtLoadStatus", &root).Add<engine::Text>();
    if (status) *status = &text;
    // The fields are filled in after Add, which works because the sequence reads them later than
    // that.
    auto& loading = root.Add<LoadingScene>();
    loading.sceneAddress = main;
    loading.preloadLabels = labels;
    loading.txtLoadStatus = &text;
  });
  engine::World::RegisterScene("TestMain", [] { engine::Object::Create("MainRoot"); });
}

// Ticks until the loading scene is gone, for at most 600 frames, which is ten seconds at 60 a
// second. A sequence that hangs then fails the caller's check instead of blocking the test run.
// The fixture supplies Frame, since each has its own way to pass a frame.
template <typename Fixture>
void RunUntilLoaded(Fixture& test, int frames = 600) {
  for (int i = 0; i < frames && engine::World::FindFirst<LoadingScene>(); ++i) test.Frame();
}

TEST(LoadingSceneFormatTest, BytesReadInKbBelowAMillionAndInMbFromThere) {
  // The unit changes at 1'000'000 while the divisors are powers of 1024. So 999999 / 1024 reads
  // 976.56Kb, and one byte more, divided by 1048576, reads 0.95Mb.
  const std::pair<int64_t, const char*> cases[] = {
      {0, "0.00Kb"},       {512, "0.50Kb"},     {999999, "976.56Kb"},
      {1000000, "0.95Mb"}, {1048576, "1.00Mb"}, {52428800, "50.00Mb"},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(LoadingScene::FormatBytes(bytes), text) << bytes;
}

// The launch count over four launches, with the ad manager on its root as the loading scene places it.
class LaunchCountTest : public Korvex::SDK::tests::AdsManagerTest {
 public:
  // Public because RunUntilLoaded, which is not a member, calls it.
  void Frame() { Frames(1); }

 protected:
  // One launch through the sequence; the events it caused.
  std::vector<std::string> Launch() {
    // Called for its effect alone: the events so far are dropped, so the list returned below
    // belongs to this launch.
    Events();
    engine::World::LoadSceneNow(kLoading);
    RunUntilLoaded(*this);
    EXPECT_EQ(engine::World::ActiveScene().Name(), "TestMain");
    // Half a second more lets the events that follow the change of scene arrive.
    RunFor(0.5);
    return Events();
  }
  static int AppOpenRequests(const std::vector<std::string>& events) {
    int count = 0;
    // A request counts only when its line holds both the quoted main and app_open, so requests for
    // other ads do not disturb the number.
    for (const std::string& line : EventsNamed(events, "ads_request"))
      if (line.find("\"main\"") != std::string::npos && line.find("app_open") != std::string::npos) ++count;
    return count;
  }
};

TEST_F(LaunchCountTest, TheSecondLaunchAsksForTheAppOpenAdAndTheThirdIsReported) {
  StartAds();
  // The app-open ad waits for a return from the background.
  engine::World::NotifyPause(true);
  engine::World::NotifyPause(false);
  RegisterLoadingScene("TestMain");
  EXPECT_TRUE(LoadingScene::IsFirstLoading());

  // The second launch brings the ad and the third the report. The fourth brings neither, which
  // shows that both depend on the exact count and not on having passed it.
  for (int launch = 1; launch <= 4; ++launch) {
    const std::vector<std::string> events = Launch();
    EXPECT_EQ(LocalStorageUtils::GetInt(LoadingScene::NUMBER_PASS_LOADING), launch);
    // This value stays at 1 from the first launch on, while the one above grows with each launch.
    EXPECT_EQ(LocalStorageUtils::GetInt(LoadingScene::FIRST_PASS_LOADING), 1);
    EXPECT_EQ(EventsNamed(events, "complete_loading").size(), 1u) << launch;
    EXPECT_EQ(AppOpenRequests(events), launch == 2 ? 1 : 0) << launch;
    EXPECT_EQ(EventsNamed(events, "play_3_sessions").size(), launch == 3 ? 1u : 0u) << launch;
    // An open card is expected after the second launch only. It is closed here so that it does not
    // cover the launches that follow.
    if (engine::AdCard* card = Card()) {
      EXPECT_EQ(launch, 2);
      card->Close();
      RunFor(0.5);
    }
  }
  EXPECT_FALSE(LoadingScene::IsFirstLoading());
}

// The sequence over tables of the test's own.
class LoadingSequenceTest : public Games::tests::TableTest {
 public:
  void Frame() { engine::World::Tick(1 / 60.f); }
};

TEST_F(LoadingSequenceTest, AFailedLoadOfMainChangesNoStoredValue) {
  // A count is stored beforehand, so that the check below can tell an untouched value from one
  // that was written anew.
  Korvex::Core::tests::CoreTest::StorePlain("number_pass_loading", "1");
  LoadHolder();
  RegisterLoadingScene("Nowhere");
  engine::World::LoadSceneNow(kLoading);
  // The scene is expected to stay, so the test simply runs for five seconds and then looks at what
  // is left.
  for (int i = 0; i < 300; ++i) Frame();
  EXPECT_EQ(engine::World::ActiveScene().Name(), kLoading);
  ASSERT_NE(engine::World::FindFirst<LoadingScene>(), nullptr);
  EXPECT_EQ(LocalStorageUtils::GetInt(LoadingScene::NUMBER_PASS_LOADING), 1);
  EXPECT_FALSE(LocalStorageUtils::HasKey(LoadingScene::FIRST_PASS_LOADING));
  // The list must have an entry before its last one is read.
  ASSERT_FALSE(Lines(engine::LogKind::Error).empty());
  EXPECT_EQ(Lines(engine::LogKind::Error).back(), "[LoadingScene] Failed to load scene 'Nowhere'.");
}

TEST_F(LoadingSequenceTest, AMissingTableKeepsTheLoadingScreenAndNamesIt) {
  // One table is supplied and another left out; the message has to name the missing one and not
  // the one that is there.
  LoadTables({{"SORarityConfigData", "{}"}});
  engine::Ref<engine::Text> status;
  RegisterLoadingScene("TestMain", &status);
  engine::World::LoadSceneNow(kLoading);
  for (int i = 0; i < 300; ++i) Frame();
  EXPECT_EQ(engine::World::ActiveScene().Name(), kLoading);
  ASSERT_TRUE(status);
  EXPECT_NE(status->Value().find("SOOfflineEarningGameData"), std::string::npos) << status->Value();
  EXPECT_EQ(status->Value().find("SORarityConfigData"), std::string::npos) << status->Value();
  EXPECT_FALSE(LocalStorageUtils::HasKey(LoadingScene::FIRST_PASS_LOADING));
  EXPECT_FALSE(LocalStorageUtils::HasKey(LoadingScene::NUMBER_PASS_LOADING));
  // No user record is written either, so a launch that stops here leaves storage as it found it.
  EXPECT_FALSE(LocalStorageUtils::HasKey("pl_user_data"));
  ASSERT_FALSE(Lines(engine::LogKind::Error).empty());
  EXPECT_NE(Lines(engine::LogKind::Error).back().find("SOOfflineEarningGameData"), std::string::npos);
}

TEST_F(LoadingSequenceTest, ContentIsDownloadedOnceBeforeTheFakeProgress) {
  LoadHolder();
  // The delay spreads the loading over several frames, so that there are download texts to see
  // between them.
  engine::Content::SetLatencyFrames(3);
  engine::Ref<engine::Text> status;
  // A blank label and one that matches no content stand beside the real one and must not stop the
  // sequence.
  RegisterLoadingScene("TestMain", &status, {"Data", " ", "NoSuchLabel"});
  // The status texts of one launch, each once, in the order shown.
  auto launch = [&] {
    std::vector<std::string> shown;
    engine::World::LoadSceneNow(kLoading);
    for (int i = 0; i < 600 && engine::World::FindFirst<LoadingScene>(); ++i) {
      Frame();
      // The text goes away with its scene, so the reference is tested on each frame before it is
      // read.
      if (status && !status->Value().empty() && (shown.empty() || shown.back() != status->Value()))
        shown.push_back(status->Value());
    }
    EXPECT_EQ(engine::World::ActiveScene().Name(), "TestMain");
    return shown;
  };

  // The size is asked for before the first launch, while there is still something to download; the
  // download texts must end with this total.
  engine::Handle<int64_t> size = engine::Content::GetDownloadSize("Data");
  while (!size.IsDone()) Frame();
  ASSERT_GT(*size.Result(), 0);
  const std::string total = LoadingScene::FormatBytes(*size.Result());

  const std::vector<std::string> first = launch();
  const auto fake = std::find(first.begin(), first.end(), "Loading... 0.0%");
  ASSERT_NE(fake, first.end());
  // At least one download text has to come before the progress starts at 0.0%.
  ASSERT_NE(fake, first.begin());
  for (auto line = first.begin(); line != fake; ++line) {
    EXPECT_TRUE(line->starts_with("Downloading... ")) << *line;
    EXPECT_TRUE(line->ends_with("Kb / " + total)) << *line;
  }
  // Main takes over before this progress reaches 100, so the last text seen begins with a 7.
  EXPECT_TRUE(first.back().starts_with("Loading... 7")) << first.back();

  // The content is already there on the second launch, so no download text appears and the
  // progress comes first.
  const std::vector<std::string> second = launch();
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(second.front(), "Loading... 0.0%");
}

TEST_F(LoadingSequenceTest, ItsSpritesAreMadeOneAFrameBeforeMainLoads) {
  LoadHolder();
  const std::filesystem::path art = std::filesystem::temp_directory_path() / "loading_scene_test_art";
  std::filesystem::create_directories(art);
  for (const char* id : {"map_a", "map_b"})
    std::ofstream(art / (std::string(id) + ".svg")) << R"(<svg width="8" height="8"></svg>)";
  engine::render::Sprites::AddSearchFolder(art.string());
  // The rasterizer in use is remembered, because the fake one is a local and must be replaced
  // before the test ends.
  engine::render::Rasterizer* before = engine::render::Graphics::GetRasterizer();
  engine::render::FakeRasterizer rasterizer;
  engine::render::Graphics::SetRasterizer(&rasterizer);

  size_t madeWhenMainLoads = 0;
  engine::World::RegisterScene(kLoading, [] {
    auto& loading = engine::Object::CreateUI("LoadingScreen").Add<LoadingScene>();
    loading.sceneAddress = "SpriteMain";
    loading.preloadLabels = {};
    loading.preloadSprites = {"map_a", "map_b"};
  });
  engine::World::RegisterScene("SpriteMain", [&] {
    // The number is taken while main is being built, which proves that both sprites were ready by
    // then and not merely by the end.
    madeWhenMainLoads = rasterizer.calls.size();
    engine::Object::Create("MainRoot");
  });
  engine::World::LoadSceneNow(kLoading);
  size_t made = 0;
  for (int i = 0; i < 600 && engine::World::FindFirst<LoadingScene>(); ++i) {
    Frame();
    // At most one new rasterizer call a frame: the work is spread out so that no single frame has
    // to bear all of it.
    EXPECT_LE(rasterizer.calls.size(), made + 1) << "frame " << i;
    made = rasterizer.calls.size();
  }
  EXPECT_EQ(engine::World::ActiveScene().Name(), "SpriteMain");
  EXPECT_EQ(madeWhenMainLoads, 2u);
  EXPECT_EQ(engine::render::Sprites::Get("map_b")->size, engine::Vec2(8, 8));
  // Still two calls after the Get above, so it returned the sprite made during loading and did not
  // draw it again.
  EXPECT_EQ(rasterizer.calls.size(), 2u);

  engine::render::Graphics::SetRasterizer(before);
  std::filesystem::remove_all(art);
}

}  // namespace
}  // namespace Games::Scripts::UI
