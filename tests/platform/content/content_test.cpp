/*
 * Checks loading, downloading and instantiating by key or label against a real folder on disk. The
 * fixture writes two small text files and a catalogue, then registers a loader that turns a file's
 * first line into a Table. Requests hand back a handle at once, and World::Tick is what moves them
 * to completion, so the tests tick before they read a result.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/content/content.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
struct Table {
  std::string text;
};

// A small content folder with a catalogue of two labelled tables.
class ContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() / ("bb-content-" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "tables");
    std::ofstream(dir_ / "tables/a.json") << "alpha";
    std::ofstream(dir_ / "tables/b.json") << "bravo!";
    std::ofstream(dir_ / "catalog.json") << R"({"assets": {
      "A": {"kind": "table", "path": "tables/a.json", "labels": ["Data"]},
      "B": {"kind": "table", "path": "tables/b.json", "labels": ["Data", "Popup"]}}})";
    ::setenv("XDG_CACHE_HOME", (dir_ / "cache").c_str(), 1);
    // The files, the catalogue and the cache variable are all in place before this call. The cache
    // path lies inside dir_, so TearDown removes it too.
    Content::Initialize(dir_);
    Content::RegisterLoader<Table>([](const AssetEntry& e, std::string&) -> std::shared_ptr<Table> {
      if (e.path.empty()) return nullptr;
      std::ifstream in(e.path);
      auto t = std::make_shared<Table>();
      std::getline(in, t->text);
      return t;
    });
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};
}  // namespace

TEST_F(ContentTest, LoadsCompleteOnALaterFrameInRequestOrder) {
  std::vector<std::string> order;
  // B is asked for before A, so the expected order cannot come from sorting by key or from the
  // catalogue.
  auto b = Content::Load<Table>("B");
  auto a = Content::Load<Table>("A");
  b.OnCompleted([&](const Handle<Table>& h) { order.push_back(h.Result()->text); });
  a.OnCompleted([&](const Handle<Table>& h) { order.push_back(h.Result()->text); });
  EXPECT_FALSE(a.IsDone());
  World::Tick(1 / 60.f);
  EXPECT_EQ(order, (std::vector<std::string>{"bravo!", "alpha"}));
  EXPECT_TRUE(a.Succeeded());
}

TEST_F(ContentTest, SlowAndFailingLoads) {
  Content::SetLatencyFrames(5);
  Content::SetFailing("A");
  auto a = Content::Load<Table>("A");
  auto missing = Content::Load<Table>("nothing");
  // With a latency of 5 frames, four ticks leave the load pending and the fifth ends it, even for
  // a load that fails.
  for (int i = 0; i < 4; ++i) World::Tick(1 / 60.f);
  EXPECT_FALSE(a.IsDone());
  World::Tick(1 / 60.f);
  ASSERT_TRUE(a.IsDone());
  EXPECT_EQ(a.Status(), LoadStatus::Failed);
  EXPECT_EQ(a.Result(), nullptr);
  EXPECT_EQ(missing.Status(), LoadStatus::Failed);
}

TEST_F(ContentTest, DownloadSizeIsZeroOnceCachedUntilTheCacheIsCleared) {
  auto size = [](const char* label) {
    auto h = Content::GetDownloadSize(label);
    // The size arrives through a handle as well; without this tick the result could not be read.
    World::Tick(1 / 60.f);
    return *h.Result();
  };
  EXPECT_EQ(Content::Locations("Data"), (std::vector<std::string>{"A", "B"}));
  // "alpha" has 5 bytes and "bravo!" 6, which gives 11.
  EXPECT_EQ(size("Data"), 11);
  // No asset in the catalogue carries this label, and that counts as 0 rather than as a failure.
  EXPECT_EQ(size("Screen"), 0);
  auto d = Content::Download("Data");
  World::Tick(1 / 60.f);
  EXPECT_TRUE(d.Succeeded());
  EXPECT_EQ(size("Data"), 0);
  Content::ClearCache();
  EXPECT_EQ(size("Data"), 11);
}

TEST_F(ContentTest, InstantiateAndReleaseATemplate) {
  Templates::Register("crate", [](Object& root) { Object::Create("lid", &root); });
  auto h = Content::Instantiate("crate");
  World::Tick(1 / 60.f);
  ASSERT_TRUE(h.Succeeded());
  // The reference is taken before the release, because the handle is no longer valid afterwards.
  // It turns false once the object is gone, which the test checks after one more tick.
  Ref<Object> crate(h.Result());
  EXPECT_NE(crate->Find("lid"), nullptr);
  Content::ReleaseInstance(h);
  EXPECT_FALSE(h.IsValid());
  World::Tick(1 / 60.f);
  EXPECT_FALSE(crate);
}
