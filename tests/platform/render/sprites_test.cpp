/*
 * Runs the sprite registry against real SVG and JSON files in a temporary folder, with a fake
 * rasterizer doing the drawing. The fixture registers two search folders, art before baked, and
 * points the log at two string lists. Tests that need files write them before asking for the id,
 * since both a found sprite and a failed search are remembered. Results are checked on the
 * sprite's own fields, on its place in the atlas, and by counting rasterizer calls or logged
 * lines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fakes.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/render/graphics.h"
#include "platform/render/sprites.h"

using namespace engine;
using namespace engine::render;

namespace {
namespace fs = std::filesystem;

struct SpritesFixture : ::testing::Test {
  fs::path root;
  fs::path art;
  fs::path baked;
  FakeRasterizer rasterizer;
  std::vector<std::string> errors;
  std::vector<std::string> warnings;

  void SetUp() override {
    // The running test's name is part of the folder name, so tests do not share files. Clearing
    // the folder first removes what an aborted run of the same test left behind.
    root = fs::temp_directory_path() /
           ("sprites_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root);
    art = root / "art";
    baked = root / "baked";
    fs::create_directories(art / "hero");
    fs::create_directories(baked);
    // The order counts: art comes first and so wins when both folders hold the same id.
    Sprites::AddSearchFolder(art.string());
    Sprites::AddSearchFolder(baked.string());
    Graphics::SetRasterizer(&rasterizer);
    // Each line is copied into a string because a string_view does not own its text. Other kinds
    // of line are dropped.
    Log::SetSink([this](LogKind kind, std::string_view line) {
      if (kind == LogKind::Error) errors.emplace_back(line);
      if (kind == LogKind::Warning) warnings.emplace_back(line);
    });
  }
  void TearDown() override {
    // The sink captures this, so it has to be replaced before the fixture goes away.
    Log::SetSink({});
    fs::remove_all(root);
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next call reads it. The parent folder must exist, which is why SetUp creates art/hero.
  static void Write(const fs::path& file, std::string_view text) { std::ofstream(file) << text; }
};
}  // namespace

// Each file gets its size another way: coin from width and height, panel from its settings in
// place of the 40 x 20 viewBox, and hero/body from 50 x 100 times scale 2, which is 100 x 200.
TEST_F(SpritesFixture, SizesComeFromTheSvgAndItsSettings) {
  Write(art / "coin.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32"><rect/></svg>)");
  Write(art / "panel.svg", R"(<svg viewBox="0 0 40 20" stroke-width="3"></svg>)");
  Write(art / "hero/body.svg", R"(<svg width="50px" height="100px"></svg>)");
  Write(art / "sprites.json", R"({"sprites": {
    "panel": {"size": [80, 40], "border": [10, 5, 10, 5]},
    "hero/body": {"scale": 2, "pivot": [0.5, 0.25], "ppu": 200}
  }})");

  struct Case {
    const char* id;
    Vec2 size;
    Vec4 border;
    Vec2 pivot;
    float ppu;
  };
  // coin has no settings entry, so its row holds the defaults: no border, a centred pivot and 100
  // pixels per unit.
  for (const Case& c : {Case{"coin", {64, 32}, {0, 0, 0, 0}, {0.5f, 0.5f}, 100},
                        Case{"panel", {80, 40}, {10, 5, 10, 5}, {0.5f, 0.5f}, 100},
                        Case{"hero/body", {100, 200}, {0, 0, 0, 0}, {0.5f, 0.25f}, 200}}) {
    SCOPED_TRACE(c.id);
    const Sprite* s = Sprites::Get(c.id);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->id, c.id);
    EXPECT_EQ(s->size, c.size);
    EXPECT_EQ(s->border, c.border);
    EXPECT_EQ(s->pivot, c.pivot);
    EXPECT_EQ(s->pixelsPerUnit, c.ppu);
    const AtlasPage& page = Sprites::GetAtlas().Page(0);
    // uv is a fraction of the page, so multiplying by the page size gives back pixels. On a page
    // 1024 wide, a 64 pixel sprite would have a uv width of 0.0625.
    EXPECT_FLOAT_EQ(s->uv.width * page.Width(), c.size.x);
    EXPECT_FLOAT_EQ(s->uv.height * page.Height(), c.size.y);
  }
  // Rasterised once, however often asked for.
  size_t calls = rasterizer.calls.size();
  EXPECT_EQ(Sprites::Get("coin"), Sprites::Get("coin"));
  EXPECT_EQ(rasterizer.calls.size(), calls);
  EXPECT_TRUE(errors.empty());
}

// The two gem files differ in size, so 10 x 10 tells which one was read. sword exists only in
// baked and is reached after art has nothing to offer.
TEST_F(SpritesFixture, LaterFoldersFillInAndTheFirstFolderWins) {
  Write(art / "gem.svg", R"(<svg width="10" height="10">art</svg>)");
  Write(baked / "gem.svg", R"(<svg width="20" height="20">baked</svg>)");
  Write(baked / "sword.svg", R"(<svg width="30" height="12"></svg>)");
  EXPECT_EQ(Sprites::Get("gem")->size, Vec2(10, 10));
  EXPECT_EQ(Sprites::Get("sword")->size, Vec2(30, 12));
}

TEST_F(SpritesFixture, MissingBrokenAndOutsideIdsGiveNull) {
  Write(art / "broken.svg", R"(<svg width="10" height="10">broken</svg>)");
  Write(art / "nosize.svg", R"(<svg><rect/></svg>)");
  // A valid drawing one level above art. The null for "../secret" therefore comes from refusing
  // the id and not from a missing file.
  Write(root / "secret.svg", R"(<svg width="10" height="10"></svg>)");
  EXPECT_EQ(Sprites::Get("nothing"), nullptr);
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_EQ(Sprites::Get("nothing"), nullptr);
  EXPECT_EQ(warnings.size(), 1u);  // remembered, not looked for again

  EXPECT_EQ(Sprites::Get("broken"), nullptr);
  EXPECT_EQ(Sprites::Get("nosize"), nullptr);
  EXPECT_EQ(Sprites::Get("../secret"), nullptr);
  EXPECT_EQ(Sprites::Get("/etc/passwd"), nullptr);
  // One error for each of the four ids above. An id that simply has no file is a warning and goes
  // to the other list.
  EXPECT_EQ(errors.size(), 4u);
}

// One member has an unknown name and the other has two numbers where a border takes four. b has no
// art and is not asked for, yet its mistake is reported along with a's.
TEST_F(SpritesFixture, BadSettingsNameTheFileAndTheMember) {
  Write(art / "a.svg", R"(<svg width="10" height="10"></svg>)");
  Write(art / "sprites.json", R"({"a": {"sise": [1, 2]}, "b": {"border": [1, 2]}})");
  const Sprite* a = Sprites::Get("a");
  ASSERT_NE(a, nullptr);  // the art still shows, at its own size
  EXPECT_EQ(a->size, Vec2(10, 10));
  ASSERT_EQ(errors.size(), 2u);
  // The two messages are joined so that the test does not depend on their order.
  std::string all = errors[0] + "\n" + errors[1];
  EXPECT_NE(all.find("sprites.json"), std::string::npos);
  EXPECT_NE(all.find("a.sise"), std::string::npos);
  EXPECT_NE(all.find("b.border"), std::string::npos);
}

TEST_F(SpritesFixture, WithoutARasterizerSpritesAreBlankButPlaced) {
  Graphics::SetRasterizer(nullptr);
  Write(art / "coin.svg", R"(<svg width="24" height="24"></svg>)");
  const Sprite* s = Sprites::Get("coin");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->size, Vec2(24, 24));
  EXPECT_GT(s->uv.width, 0);
}

TEST_F(SpritesFixture, PrepareRasterisesAheadOfUseOnlyWherePixelsAreKept) {
  Write(art / "map.svg", R"(<svg width="40" height="30">map</svg>)");
  Write(art / "unseen.svg", R"(<svg width="40" height="30">unseen</svg>)");
  Graphics::SetKeepPixels(false);
  // With pixels not kept, Prepare leaves the rasterizer alone.
  Sprites::Prepare("unseen");
  EXPECT_TRUE(rasterizer.calls.empty());
  Graphics::SetKeepPixels(true);
  Sprites::Prepare("map");
  ASSERT_EQ(rasterizer.calls.size(), 1u);
  const Sprite* map = Sprites::Get("map");
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->size, Vec2(40, 30));
  EXPECT_EQ(rasterizer.calls.size(), 1u);  // its first use finds it made
  EXPECT_TRUE(errors.empty());
}

// A sprite added from a bitmap needs no file. Adding the same id again returns the first sprite,
// so a pointer already handed out goes on standing for that id.
TEST_F(SpritesFixture, CodeMadeSpritesKeepTheirIds) {
  Bitmap b;
  b.width = 4;
  b.height = 2;
  b.pixels.assign(8, 0xFFFFFFFFu);
  SpriteSettings settings;
  settings.pivot = {0, 0};
  const Sprite* g = Sprites::Add("gradient", b, settings);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(Sprites::Get("gradient"), g);
  EXPECT_EQ(g->size, Vec2(4, 2));
  EXPECT_EQ(g->pivot, Vec2(0, 0));
  EXPECT_EQ(Sprites::Add("gradient", b), g);
  EXPECT_EQ(Sprites::Get("white"), Sprites::White());
}

TEST_F(SpritesFixture, ASilhouetteIsTheSpritesShapeInWhite) {
  Bitmap b;
  b.width = 2;
  b.height = 1;
  // The lowest byte is red and the highest is alpha, so 0x40 is 64 of 255.
  b.pixels = {0xFF0000FFu, 0x4000FF00u};  // opaque red, quarter-alpha green
  SpriteSettings settings;
  settings.pivot = {0.2f, 0.8f};
  const Sprite* sprite = Sprites::Add("unit", b, settings);
  const Sprite* shape = Sprites::Silhouette(sprite);
  ASSERT_NE(shape, sprite);
  EXPECT_EQ(Sprites::Silhouette(sprite), shape);  // made once
  // The silhouette of a silhouette is itself, so repeated calls do not build a chain of copies.
  EXPECT_EQ(Sprites::Silhouette(shape), shape);
  EXPECT_EQ(shape->size, sprite->size);
  EXPECT_EQ(shape->pivot, sprite->pivot);
  const Bitmap& page = Sprites::GetAtlas().Page(0).Pixels();
  // Rounded, because the product of floats can land just below the whole number and a plain cast
  // would then pick the neighbouring pixel.
  int x = RoundToInt(shape->uv.x * page.width), y = RoundToInt(shape->uv.y * page.height);
  EXPECT_EQ(page.pixels[static_cast<size_t>(y) * page.width + x], 0xFFFFFFFFu);
  // The colour turns white while alpha stays: 0x4000FF00 becomes 0x40FFFFFF.
  EXPECT_EQ(page.pixels[static_cast<size_t>(y) * page.width + x + 1], 0x40FFFFFFu);

  Sprite loose;  // not the registry's: it stands for itself
  EXPECT_EQ(Sprites::Silhouette(&loose), &loose);
}
