// The text path with the game's font read through the SDL rasterizer.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/render/graphics.h"
#include "platform/render/text/fonts.h"
#include "platform/render/text/text_mesh.h"
#include "platform/sdl/sdl_rasterizer.h"

namespace engine::render {
namespace {

std::string FontPath() {
  auto root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
  return (root / "node_modules/@expo-google-fonts/baloo-2/800ExtraBold/Baloo2_800ExtraBold.ttf").string();
}

class RealFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(std::filesystem::exists(FontPath())) << FontPath() << " is missing: run scripts/setup";
    Graphics::SetRasterizer(&rasterizer_);
    font_ = Fonts::Add("Baloo", FontPath());
    ASSERT_NE(font_, nullptr);
    Log::SetSink([this](LogKind kind, std::string_view line) {
      if (kind != LogKind::Info) problems_.emplace_back(line);
    });
  }
  void TearDown() override {
    Log::SetSink({});
    Graphics::SetRasterizer(nullptr);
    Fonts::Generation();  // drops what the fonts read from this rasterizer
  }

  TextLayout Lay(const std::string& markup, Rect box, float size) {
    elements_ = RichText::Parse(markup);
    LayoutSettings settings;
    settings.fontSize = size;
    return TextLayout::Build(elements_, font_, settings, box, {});
  }

  sdl::SdlRasterizer rasterizer_;
  Font* font_ = nullptr;
  std::vector<TextElement> elements_;
  std::vector<std::string> problems_;
};

TEST_F(RealFontTest, VietnameseLettersAreSingleGlyphs) {
  TextLayout layout = Lay("Đăng nhập ệ Ậ", {0, 0, 1000, 200}, 40);
  std::u32string codes;
  for (const PlacedGlyph& g : layout.Glyphs()) codes += g.code;
  EXPECT_EQ(codes, U"ĐăngnhậpệẬ");
  EXPECT_TRUE(problems_.empty()) << problems_.front();

  // Each letter is drawn as one quad (and one outline), and stacked marks keep "ệ" taller than "e".
  TextMesh mesh = TextMesh::Build(layout, font_, 1, 3, {});
  EXPECT_EQ(mesh.Quads().size(), 2 * codes.size());
  TextLayout plain = Lay("e", {0, 0, 100, 100}, 40);
  TextMesh e = TextMesh::Build(plain, font_, 1, 0, {});
  const auto& accented = mesh.Quads()[codes.size() + 8];  // the fill of "ệ"
  float height = accented.corners[1].y - accented.corners[0].y;
  EXPECT_GT(height, (e.Quads()[0].corners[1].y - e.Quads()[0].corners[0].y) * 1.3f);
}

TEST_F(RealFontTest, LinesStayWithinTheWidthAndLettersDoNotOverlap) {
  const std::string sentence = "Defeated 10 enemies and found 25 loot boxes on the way to the next stage";
  TextLayout layout = Lay(sentence, {0, 0, 500, 600}, 40);
  ASSERT_GT(layout.Lines().size(), 1u);
  for (const TextLine& line : layout.Lines()) EXPECT_LE(line.width, 500.01f);
  for (size_t i = 1; i < layout.Glyphs().size(); ++i) {
    const PlacedGlyph& a = layout.Glyphs()[i - 1];
    const PlacedGlyph& b = layout.Glyphs()[i];
    if (a.line == b.line)
      EXPECT_GT(b.pen.x, a.pen.x);
    else
      EXPECT_LT(b.pen.y, a.pen.y);
  }
  // The layout does not depend on the pixel size glyphs are drawn at: the quads of a sharper rendering
  // cover the same place to within a pixel of the smaller one.
  TextMesh small = TextMesh::Build(layout, font_, 1, 0, {});
  TextMesh sharp = TextMesh::Build(layout, font_, 2.5f, 0, {});
  ASSERT_EQ(small.Quads().size(), sharp.Quads().size());
  for (size_t i = 0; i < small.Quads().size(); ++i)
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(small.Quads()[i].corners[k].x, sharp.Quads()[i].corners[k].x, 1.5f);
      EXPECT_NEAR(small.Quads()[i].corners[k].y, sharp.Quads()[i].corners[k].y, 1.5f);
    }
}

TEST_F(RealFontTest, ACharacterTheFontLacksShowsAsAQuestionMark) {
  TextLayout layout = Lay("a一", {0, 0, 100, 100}, 40);
  ASSERT_EQ(layout.Glyphs().size(), 2u);
  EXPECT_EQ(layout.Glyphs()[1].code, U'?');
  ASSERT_EQ(problems_.size(), 1u);
  EXPECT_NE(problems_[0].find("U+4E00"), std::string::npos);
}

}  // namespace
}  // namespace engine::render
