// A rasterizer with box glyphs of fixed proportions, so that layouts have round numbers, and a device
// that records what it is sent. At a pixel size p: ascent 0.8p, descent 0.2p, line height 1.25p; a glyph
// advances 0.5p ('W' 1p, a space 0.25p) and is a 0.4p x 0.7p box standing on the baseline 0.05p after the
// pen. CJK ideographs and U+FFFD are missing. "A" then "V" kerns by -0.1p.
#pragma once

#include <map>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/numbers.h"
#include "platform/render/backend.h"
#include "platform/render/graphics.h"
#include "platform/render/text/fonts.h"

namespace engine::render {

class FakeRasterizer : public Rasterizer {
 public:
  Bitmap RasterizeSvg(std::string_view, int, int) override { return {}; }
  Bitmap DecodeImage(std::string_view) override { return {}; }
  FontId OpenFont(const std::string& path, int pixelSize) override {
    return path == "missing.ttf" || pixelSize <= 0 ? 0 : static_cast<FontId>(pixelSize);
  }
  FontMetrics Metrics(FontId font) override {
    float p = static_cast<float>(font);
    return {0.8f * p, 0.2f * p, 1.25f * p};
  }
  bool HasGlyph(FontId, char32_t c) override { return !(c >= 0x4E00 && c < 0xA000) && c != U'\uFFFD'; }
  Glyph RenderGlyph(FontId font, char32_t c, int outline) override {
    ++renders[{c, static_cast<int>(font), outline}];
    float p = static_cast<float>(font);
    Glyph glyph;
    glyph.advance = c == U' ' ? 0.25f * p : c == U'W' ? p : 0.5f * p;
    if (c == U' ') return glyph;
    glyph.bitmap.width = RoundToInt(0.4f * p) + 2 * outline;
    glyph.bitmap.height = RoundToInt(0.7f * p) + 2 * outline;
    glyph.bitmap.pixels.assign(static_cast<size_t>(glyph.bitmap.width) * glyph.bitmap.height, 0xFFFFFFFFu);
    glyph.bearingX = 0.05f * p - static_cast<float>(outline);
    glyph.bearingY = 0.7f * p + static_cast<float>(outline);
    return glyph;
  }
  float Kerning(FontId font, char32_t left, char32_t right) override {
    return left == U'A' && right == U'V' ? -0.1f * static_cast<float>(font) : 0;
  }

  // Renders by character, pixel size and outline.
  std::map<std::tuple<char32_t, int, int>, int> renders;
};

class FakeDevice : public Device {
 public:
  struct Update {
    TextureId texture;
    int x, y, width, height;
  };

  TextureId CreateTexture(const Bitmap& bitmap) override {
    created.push_back(bitmap.width);
    return next++;
  }
  void UpdateTexture(TextureId texture, int x, int y, const Bitmap& bitmap) override {
    updates.push_back({texture, x, y, bitmap.width, bitmap.height});
  }
  TextureId CreateRenderTarget(int, int) override { return next++; }
  void DestroyTexture(TextureId texture) override { destroyed.push_back(texture); }
  int Width() const override { return 1080; }
  int Height() const override { return 1920; }
  void Submit(const DrawList&) override {}
  void Present() override {}
  Bitmap ReadPixels() override { return {}; }

  TextureId next = 100;
  std::vector<int> created;  // widths of the bitmaps textures were made from
  std::vector<Update> updates;
  std::vector<TextureId> destroyed;
};

// A test with the fake rasterizer set and its font "Test" added.
class FakeFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Graphics::SetRasterizer(&rasterizer_);
    font_ = Fonts::Add("Test", "test.ttf");
    ASSERT_NE(font_, nullptr);
  }
  void TearDown() override {
    Graphics::SetRasterizer(nullptr);
    // Fonts follow the rasterizer when next asked; asking now drops what they read from this one.
    Fonts::Generation();
  }
  int Renders(char32_t c, int pixels, int outline) { return rasterizer_.renders[{c, pixels, outline}]; }

  FakeRasterizer rasterizer_;
  Font* font_ = nullptr;
};

}  // namespace engine::render
