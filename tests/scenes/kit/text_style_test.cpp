// The font set-up with the real font file, read through the SDL rasterizer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/render/graphics.h"
#include "platform/render/text/fonts.h"
#include "platform/sdl/sdl_rasterizer.h"
#include "scenes/kit/text_style.h"
#include "tests/scenes/kit/kit_fixture.h"

namespace scenes::kit::testing {
namespace {

namespace fs = std::filesystem;

class FontSetUpTest : public ::testing::Test {
 protected:
  // The sink and the rasterizer are global hooks that point into this fixture, so TearDown has to
  // unhook both before the members they refer to are destroyed.
  void SetUp() override {
    // Each test has its own folder: CTest runs them side by side.
    baked = fs::temp_directory_path() /
            ("kit_font_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted run may have left. A font file still lying here would let the
    // missing-font test find one.
    fs::remove_all(baked);
    Log::SetSink([this](LogKind kind, std::string_view line) {
      // Only errors are kept, so an information line logged during the set-up can't break the
      // checks on the list.
      if (kind == LogKind::Error) errors.emplace_back(line);
    });
    render::Graphics::SetRasterizer(&rasterizer);
  }
  void TearDown() override {
    render::Graphics::SetRasterizer(nullptr);
    Log::SetSink({});
    fs::remove_all(baked);
  }

  sdl::SdlRasterizer rasterizer;
  fs::path baked;
  std::vector<std::string> errors;
};

TEST_F(FontSetUpTest, TheBakedFontBecomesTheDefault) {
  fs::path source =
      RepoRoot() / "node_modules/@expo-google-fonts/baloo-2/800ExtraBold/Baloo2_800ExtraBold.ttf";
  // Stops the test with a hint; without this, copy_file would throw on the absent source.
  ASSERT_TRUE(fs::exists(source)) << source << " is missing: run scripts/setup";
  fs::create_directories(baked / "fonts");
  fs::copy_file(source, baked / "fonts/baloo2-extrabold.ttf");

  render::Font* font = SetUpFont(baked);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(render::Fonts::Default(), font);
  EXPECT_EQ(font->Name(), kFontName);
  EXPECT_TRUE(font->Open());
  EXPECT_GT(font->Advance(U'W'), 0);
  EXPECT_TRUE(errors.empty());
}

// Nothing is copied into the folder here, so the lookup must fail, name the file in exactly one
// error and leave no default behind.
TEST_F(FontSetUpTest, AMissingFontIsAnErrorNotADefault) {
  EXPECT_EQ(SetUpFont(baked), nullptr);
  EXPECT_EQ(render::Fonts::Default(), nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("baloo2-extrabold.ttf"), std::string::npos);
}

}  // namespace
}  // namespace scenes::kit::testing
