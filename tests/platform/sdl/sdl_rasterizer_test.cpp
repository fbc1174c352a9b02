/*
 * Checks the SDL rasterizer on the bitmaps and numbers it returns, without opening a window: SVG
 * drawings, a PNG held in memory, and glyphs and kerning from a real font file. Pixels carry
 * straight alpha, with red in the lowest byte and alpha in the highest. SetUp opens the font at
 * size 48, and the glyph tests use that id. Bad input is expected to give an empty bitmap, a zero
 * or false, not an exception.
 */
#include "platform/sdl/sdl_rasterizer.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/base/log.h"

namespace engine::sdl {
namespace {

std::string FontPath() {
  // The first parent_path drops the file name and the next three drop sdl, platform and tests,
  // which leaves the project's root folder.
  auto root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
  return (root / "node_modules/@expo-google-fonts/baloo-2/800ExtraBold/Baloo2_800ExtraBold.ttf").string();
}

// Rows follow each other without padding. There is no range check, so x and y must lie inside the
// bitmap.
uint32_t At(const render::Bitmap& bitmap, int x, int y) { return bitmap.pixels[y * bitmap.width + x]; }
uint32_t Alpha(uint32_t pixel) { return pixel >> 24; }

constexpr uint32_t kRed = 0xFF0000FF;

class SdlRasterizerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Checked before opening, so that a missing font is reported with the step that brings it and
    // not as a bare id of 0.
    ASSERT_TRUE(std::filesystem::exists(FontPath())) << FontPath() << " is missing: run scripts/setup";
    font = rasterizer.OpenFont(FontPath(), 48);
    ASSERT_NE(font, 0u);
  }
  SdlRasterizer rasterizer;
  render::FontId font = 0;
};

TEST_F(SdlRasterizerTest, SvgCircleKeepsItsAspectCentred) {
  const std::string svg =
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'>"
      "<circle cx='50' cy='50' r='40' fill='#ff0000'/></svg>";
  struct Case {
    int width, height;
  };
  for (Case c : {Case{64, 64}, Case{96, 48}, Case{48, 96}}) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    render::Bitmap bitmap = rasterizer.RasterizeSvg(svg, c.width, c.height);
    ASSERT_EQ(bitmap.width, c.width);
    ASSERT_EQ(bitmap.height, c.height);
    ASSERT_EQ(bitmap.pixels.size(), static_cast<size_t>(c.width * c.height));
    // The square drawing fits the shorter side, so the radius is 0.4 of it. At 96 x 48 the radius
    // is 19.2 pixels: 14 to the right of the centre is red and 22 is clear. Stretched to the full
    // width the radius would be 38.4, and the point at 22 would be red.
    int side = std::min(c.width, c.height);
    int cx = c.width / 2, cy = c.height / 2;
    EXPECT_EQ(At(bitmap, cx, cy), kRed);
    EXPECT_EQ(At(bitmap, cx + side * 3 / 10, cy), kRed);
    EXPECT_EQ(Alpha(At(bitmap, cx + side * 47 / 100, cy)), 0u);
    EXPECT_EQ(Alpha(At(bitmap, cx, cy - side * 47 / 100)), 0u);
    EXPECT_EQ(Alpha(At(bitmap, 0, 0)), 0u);
    EXPECT_EQ(Alpha(At(bitmap, c.width - 1, c.height - 1)), 0u);
  }
}

TEST_F(SdlRasterizerTest, SvgKeepsStraightAlpha) {
  render::Bitmap bitmap = rasterizer.RasterizeSvg(
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>"
      "<rect width='10' height='10' fill='#ff8000' fill-opacity='0.5'/></svg>",
      8, 8);
  ASSERT_FALSE(bitmap.Empty());
  uint32_t pixel = At(bitmap, 4, 4);
  // Red stays at full strength although the pixel is half transparent. Colour multiplied by alpha
  // would read about 128 here.
  EXPECT_EQ(pixel & 0xFF, 0xFFu);
  EXPECT_NEAR(static_cast<int>((pixel >> 8) & 0xFF), 0x80, 2);
  EXPECT_EQ((pixel >> 16) & 0xFF, 0u);
  EXPECT_NEAR(static_cast<int>(Alpha(pixel)), 128, 2);
}

TEST_F(SdlRasterizerTest, BadSvgOrSizeGivesEmpty) {
  const std::string circle =
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1 1'><circle r='1'/></svg>";
  EXPECT_TRUE(rasterizer.RasterizeSvg("not an svg", 16, 16).Empty());
  EXPECT_TRUE(rasterizer.RasterizeSvg("", 16, 16).Empty());
  // Well-formed, but with no size and nothing to draw, so it counts as bad input too.
  EXPECT_TRUE(rasterizer.RasterizeSvg("<svg xmlns='http://www.w3.org/2000/svg'></svg>", 16, 16).Empty());
  // The drawing itself has a viewBox and a shape, so these two calls test the refusal of a zero
  // and a negative size.
  EXPECT_TRUE(rasterizer.RasterizeSvg(circle, 0, 16).Empty());
  EXPECT_TRUE(rasterizer.RasterizeSvg(circle, 16, -1).Empty());
}

TEST_F(SdlRasterizerTest, PngDecodesWithStraightAlpha) {
  // 2 x 2 RGBA: red, green at alpha 128 / blue at alpha 0, white at alpha 64.
  const unsigned char png[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49,
                               0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06,
                               0x00, 0x00, 0x00, 0x72, 0xb6, 0x0d, 0x24, 0x00, 0x00, 0x00, 0x15, 0x49, 0x44,
                               0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x08, 0x1b, 0x18,
                               0xc0, 0xf4, 0xff, 0xff, 0x0e, 0x00, 0x3f, 0x18, 0x07, 0xba, 0x23, 0x7f, 0x62,
                               0xe6, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
  render::Bitmap bitmap =
      rasterizer.DecodeImage(std::string_view(reinterpret_cast<const char*>(png), sizeof png));
  ASSERT_EQ(bitmap.width, 2);
  ASSERT_EQ(bitmap.height, 2);
  EXPECT_EQ(At(bitmap, 0, 0), 0xFF0000FFu);
  EXPECT_EQ(At(bitmap, 1, 0), 0x8000FF00u);
  // The blue survives under an alpha of 0, which it could not do if colours were multiplied by
  // alpha.
  EXPECT_EQ(At(bitmap, 0, 1), 0x00FF0000u);
  EXPECT_EQ(At(bitmap, 1, 1), 0x40FFFFFFu);

  // Only the first 20 bytes are passed, so the image is cut short.
  EXPECT_TRUE(rasterizer.DecodeImage(std::string_view(reinterpret_cast<const char*>(png), 20)).Empty());
  EXPECT_TRUE(rasterizer.DecodeImage("").Empty());
}

TEST_F(SdlRasterizerTest, FontsOpenOncePerFileAndSize) {
  // The same file and size give back the id from SetUp; another size gets an id of its own.
  EXPECT_EQ(rasterizer.OpenFont(FontPath(), 48), font);
  render::FontId small = rasterizer.OpenFont(FontPath(), 28);
  EXPECT_NE(small, 0u);
  EXPECT_NE(small, font);
  EXPECT_LT(rasterizer.Metrics(small).lineHeight, rasterizer.Metrics(font).lineHeight);

  int errors = Log::ErrorCount();
  EXPECT_EQ(rasterizer.OpenFont(FontPath() + ".missing", 48), 0u);
  EXPECT_EQ(rasterizer.OpenFont(FontPath(), 0), 0u);
  EXPECT_EQ(Log::ErrorCount(), errors + 2);

  render::FontMetrics metrics = rasterizer.Metrics(font);
  EXPECT_GT(metrics.ascent, 24);
  EXPECT_GT(metrics.descent, 0);
  // Descent is a positive distance below the baseline, so the two add up to the height a line
  // needs at least.
  EXPECT_GE(metrics.lineHeight, metrics.ascent + metrics.descent);
}

TEST_F(SdlRasterizerTest, HasGlyphCoversVietnamese) {
  for (char32_t c : {U'A', U'z', U'đ', U'Ạ', U'Ụ', U'ữ', U'0'})
    EXPECT_TRUE(rasterizer.HasGlyph(font, c)) << int(c);
  EXPECT_FALSE(rasterizer.HasGlyph(font, U'中'));
  // 0 stands for no font and 99 was not handed out here. Both get a plain false.
  EXPECT_FALSE(rasterizer.HasGlyph(0, U'A'));
  EXPECT_FALSE(rasterizer.HasGlyph(99, U'A'));
}

TEST_F(SdlRasterizerTest, GlyphsSitOnTheBaseline) {
  render::Glyph a = rasterizer.RenderGlyph(font, U'A', 0);
  ASSERT_FALSE(a.bitmap.Empty());
  uint32_t strongest = 0;
  for (uint32_t pixel : a.bitmap.pixels) {
    // Glyphs are white with their coverage in alpha, so the shape lies in the alpha channel alone.
    EXPECT_EQ(pixel & 0x00FFFFFF, 0x00FFFFFFu);
    strongest = std::max(strongest, Alpha(pixel));
  }
  EXPECT_EQ(strongest, 255u);
  // The bitmap is cropped to its coverage: no empty edge row or column.
  auto rowEmpty = [&](int y) {
    for (int x = 0; x < a.bitmap.width; ++x)
      if (Alpha(At(a.bitmap, x, y))) return false;
    return true;
  };
  EXPECT_FALSE(rowEmpty(0));
  EXPECT_FALSE(rowEmpty(a.bitmap.height - 1));
  // A capital stands on the baseline; a descender goes below it; 'j' reaches left of the pen.
  EXPECT_NEAR(a.bearingY - a.bitmap.height, 0, 2);
  EXPECT_GT(a.bearingY, 24);
  EXPECT_GT(a.advance, a.bitmap.width - 2);
  render::Glyph g = rasterizer.RenderGlyph(font, U'g', 0);
  EXPECT_LT(g.bearingY - g.bitmap.height, -6);
  EXPECT_LT(rasterizer.RenderGlyph(font, U'j', 0).bearingX, 0);

  render::Glyph space = rasterizer.RenderGlyph(font, U' ', 0);
  EXPECT_TRUE(space.bitmap.Empty());
  EXPECT_GT(space.advance, 0);
  render::Glyph spaceOutlined = rasterizer.RenderGlyph(font, U' ', 3);
  EXPECT_TRUE(spaceOutlined.bitmap.Empty());
  // An outline adds nothing to a blank glyph, and the step to the next one stays the same.
  EXPECT_EQ(spaceOutlined.advance, space.advance);

  EXPECT_TRUE(rasterizer.RenderGlyph(0, U'A', 0).bitmap.Empty());
}

TEST_F(SdlRasterizerTest, OutlineGrowsTheGlyphOnEverySide) {
  // Rendered before any outline, to be compared with the same glyph at the end.
  render::Glyph before = rasterizer.RenderGlyph(font, U'A', 0);
  for (char32_t c : {U'A', U'g', U'j', U'Ụ'}) {
    for (int outline : {1, 3, 6}) {
      SCOPED_TRACE(testing::Message() << "glyph " << int(c) << " outline " << outline);
      render::Glyph plain = rasterizer.RenderGlyph(font, c, 0);
      render::Glyph outlined = rasterizer.RenderGlyph(font, c, outline);
      ASSERT_FALSE(outlined.bitmap.Empty());
      EXPECT_EQ(outlined.advance, plain.advance);
      // An outline of 3 adds 3 pixels on each side: 6 to the width and height, 3 further left and
      // 3 higher up. One pixel either way is left for rounding. The advance does not change, so
      // outlined text keeps the spacing of plain text.
      EXPECT_NEAR(outlined.bitmap.width, plain.bitmap.width + 2 * outline, 1);
      EXPECT_NEAR(outlined.bitmap.height, plain.bitmap.height + 2 * outline, 1);
      EXPECT_NEAR(outlined.bearingX, plain.bearingX - outline, 1);
      EXPECT_NEAR(outlined.bearingY, plain.bearingY + outline, 1);
    }
  }
  // The plain face is untouched by the outlined ones.
  render::Glyph after = rasterizer.RenderGlyph(font, U'A', 0);
  EXPECT_EQ(after.bitmap.pixels, before.bitmap.pixels);
  EXPECT_EQ(after.bearingX, before.bearingX);
  EXPECT_EQ(after.bearingY, before.bearingY);
}

// Kerning is the change in distance for a pair of glyphs, below zero where they move closer
// together. Pairs that need no change, a character the font lacks and an unknown font all give 0.
TEST_F(SdlRasterizerTest, KerningFollowsTheFontsPairs) {
  EXPECT_LT(rasterizer.Kerning(font, U'A', U'V'), 0);
  EXPECT_LT(rasterizer.Kerning(font, U'T', U'o'), 0);
  EXPECT_EQ(rasterizer.Kerning(font, U'H', U'H'), 0);
  EXPECT_EQ(rasterizer.Kerning(font, U'n', U'n'), 0);
  // Asking again for the same pair must not change the answer.
  EXPECT_EQ(rasterizer.Kerning(font, U'A', U'V'), rasterizer.Kerning(font, U'A', U'V'));
  EXPECT_EQ(rasterizer.Kerning(font, U'A', U'中'), 0);
  EXPECT_EQ(rasterizer.Kerning(0, U'A', U'V'), 0);
}

}  // namespace
}  // namespace engine::sdl
