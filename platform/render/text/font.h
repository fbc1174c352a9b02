// One font file, read through the rasterizer. Layout reads its metrics at one fixed pixel size and scales
// them linearly, so that a text breaks its lines the same way at every window size. Drawing uses glyphs
// rendered at the pixel size the text covers on screen; each is rendered once per size and outline and
// kept in the glyph atlas.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "platform/base/math.h"
#include "platform/render/atlas.h"
#include "platform/render/backend.h"

namespace engine::render {

// A glyph as packed in the atlas at one pixel size and outline.
struct AtlasGlyph {
  AtlasPage* page = nullptr;  // null: nothing to draw (white space)
  Rect uv;
  int width = 0;  // pixels
  int height = 0;
  float bearingX = 0;  // pen to the bitmap's left edge, pixels
  float bearingY = 0;  // baseline to the bitmap's top edge, pixels, up positive
};

class Font {
 public:
  static constexpr int kLayoutPixels = 128;

  Font(std::string name, std::string path, Rasterizer& rasterizer, Atlas& atlas);
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& Name() const { return name_; }
  const std::string& Path() const { return path_; }
  // Whether the file opened; a font that did not draws nothing and measures zero.
  bool Open();

  // Metrics in ems (the units of a font size of 1).
  float Ascent();
  float Descent();
  float LineHeight();
  float CapHeight();
  float Advance(char32_t c);
  float Kerning(char32_t left, char32_t right);

  // The character drawn for `c`: `c` itself, or U+FFFD or '?' when the font lacks it. A missing character
  // is logged once.
  char32_t Resolve(char32_t c);
  // The glyph at a pixel size, with an outline of `outline` pixels when above 0 (drawn under the fill).
  const AtlasGlyph& Glyph(char32_t c, int pixelSize, int outline);
  // How many glyph bitmaps have been rendered for drawing.
  int RenderedGlyphs() const { return renderedGlyphs_; }

  // Starts over with another rasterizer (null: none, the font draws nothing) and atlas: every cached
  // metric and glyph is dropped.
  void Reset(Rasterizer* rasterizer, Atlas& atlas);

 private:
  FontId At(int pixelSize);

  std::string name_;
  std::string path_;
  Rasterizer* rasterizer_;
  Atlas* atlas_;

  enum class State { Unopened, Ready, Failed } state_ = State::Unopened;
  FontId layoutFont_ = 0;
  float ascent_ = 0, descent_ = 0, lineHeight_ = 0, capHeight_ = 0;
  std::map<int, FontId> sizes_;
  std::unordered_map<char32_t, float> advances_;
  std::unordered_map<uint64_t, float> kerning_;
  std::unordered_map<char32_t, char32_t> resolved_;
  std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
  int renderedGlyphs_ = 0;
};

}  // namespace engine::render
