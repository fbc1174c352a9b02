/*
 * Serves font metrics and drawable glyphs on demand, caching the rasterizer's answers. Calls first
 * go through Open(), which opens the layout size once and afterwards only reports how that went;
 * metrics are divided by 128 to give ems. Glyph() works at the requested pixel size instead and
 * packs the bitmap into the shared atlas. Reset() empties the caches and returns the font to its
 * unopened state, so the next call starts afresh.
 */
#include "platform/render/text/font.h"

#include <fmt/format.h>

#include "platform/base/log.h"

namespace engine::render {

namespace {
constexpr float kLayout = static_cast<float>(Font::kLayoutPixels);

uint64_t PairKey(char32_t a, char32_t b) { return (static_cast<uint64_t>(a) << 32) | b; }

// Packs 21 bits of character, 16 of pixel size and 16 of outline side by side, 53 bits in all. 21
// bits hold any code point up to U+10FFFF; sizes and outlines stay distinct only below 65536.
uint64_t GlyphKey(char32_t c, int pixelSize, int outline) {
  return static_cast<uint64_t>(c) | (static_cast<uint64_t>(pixelSize & 0xFFFF) << 21) |
         (static_cast<uint64_t>(outline & 0xFFFF) << 37);
}
}  // namespace

Font::Font(std::string name, std::string path, Rasterizer& rasterizer, Atlas& atlas)
    : name_(std::move(name)), path_(std::move(path)), rasterizer_(&rasterizer), atlas_(&atlas) {}

void Font::Reset(Rasterizer* rasterizer, Atlas& atlas) {
  rasterizer_ = rasterizer;
  atlas_ = &atlas;
  state_ = State::Unopened;
  layoutFont_ = 0;
  // These ids came from the old rasterizer, so they must go with it. Clearing glyphs_ below also
  // ends every reference handed out by Glyph().
  sizes_.clear();
  advances_.clear();
  kerning_.clear();
  resolved_.clear();
  glyphs_.clear();
}

bool Font::Open() {
  if (state_ != State::Unopened) return state_ == State::Ready;
  // Marked failed up front, so that an early return leaves a font that is not tried again until
  // Reset().
  state_ = State::Failed;
  if (!rasterizer_) return false;
  layoutFont_ = At(kLayoutPixels);
  if (!layoutFont_) return false;
  FontMetrics metrics = rasterizer_->Metrics(layoutFont_);
  ascent_ = metrics.ascent / kLayout;
  descent_ = metrics.descent / kLayout;
  lineHeight_ = metrics.lineHeight / kLayout;
  if (lineHeight_ <= 0) lineHeight_ = ascent_ + descent_;
  // Inline icons centre on the capitals, so the cap height is read from a capital when there is one.
  capHeight_ = ascent_ * 0.7f;
  if (rasterizer_->HasGlyph(layoutFont_, U'H')) {
    render::Glyph h = rasterizer_->RenderGlyph(layoutFont_, U'H', 0);
    if (!h.bitmap.Empty()) capHeight_ = h.bearingY / kLayout;
  }
  state_ = State::Ready;
  return true;
}

FontId Font::At(int pixelSize) {
  auto it = sizes_.find(pixelSize);
  if (it != sizes_.end()) return it->second;
  FontId id = rasterizer_->OpenFont(path_, pixelSize);
  if (!id) Log::Error(fmt::format("font {} cannot be opened at {} pixels from {}", name_, pixelSize, path_));
  // A zero id is stored too, so a size that fails is tried and logged once.
  sizes_.emplace(pixelSize, id);
  return id;
}

float Font::Ascent() { return Open() ? ascent_ : 0; }
float Font::Descent() { return Open() ? descent_ : 0; }
float Font::LineHeight() { return Open() ? lineHeight_ : 0; }
float Font::CapHeight() { return Open() ? capHeight_ : 0; }

float Font::Advance(char32_t c) {
  if (!Open()) return 0;
  auto it = advances_.find(c);
  if (it != advances_.end()) return it->second;
  float advance = rasterizer_->RenderGlyph(layoutFont_, c, 0).advance / kLayout;
  advances_.emplace(c, advance);
  return advance;
}

float Font::Kerning(char32_t left, char32_t right) {
  if (!Open()) return 0;
  uint64_t key = PairKey(left, right);
  auto it = kerning_.find(key);
  if (it != kerning_.end()) return it->second;
  float kerning = rasterizer_->Kerning(layoutFont_, left, right) / kLayout;
  kerning_.emplace(key, kerning);
  return kerning;
}

char32_t Font::Resolve(char32_t c) {
  if (!Open()) return c;
  auto it = resolved_.find(c);
  if (it != resolved_.end()) return it->second;
  char32_t shown = c;
  if (!rasterizer_->HasGlyph(layoutFont_, c)) {
    shown = rasterizer_->HasGlyph(layoutFont_, U'\uFFFD') ? U'\uFFFD' : U'?';
    Log::Warning(fmt::format("font {} has no glyph for U+{:04X}; it shows as U+{:04X}", name_,
                             static_cast<uint32_t>(c), static_cast<uint32_t>(shown)));
  }
  resolved_.emplace(c, shown);
  return shown;
}

const AtlasGlyph& Font::Glyph(char32_t c, int pixelSize, int outline) {
  uint64_t key = GlyphKey(c, pixelSize, outline);
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;
  // The entry is made before rendering, so white space and failures are cached as entries with a
  // null page. References to unordered_map values survive later insertions, so a returned glyph
  // stays valid until Reset().
  AtlasGlyph& entry = glyphs_[key];
  FontId id = Open() ? At(pixelSize) : 0;
  if (!id) return entry;
  render::Glyph glyph = rasterizer_->RenderGlyph(id, c, outline);
  ++renderedGlyphs_;
  if (glyph.bitmap.Empty()) return entry;
  AtlasRegion region = atlas_->Add(glyph.bitmap);
  entry.page = region.page;
  entry.uv = region.uv;
  entry.width = glyph.bitmap.width;
  entry.height = glyph.bitmap.height;
  entry.bearingX = glyph.bearingX;
  entry.bearingY = glyph.bearingY;
  return entry;
}

}  // namespace engine::render
