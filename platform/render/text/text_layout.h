// Places rich-text elements in a box: line breaks at spaces (inside an overlong word anywhere), the
// alignment, line spacing and the fit to size. Every length scales with the font size, so a layout is
// the same at every window size; y points up.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/sprite.h"
#include "platform/render/text/font.h"
#include "platform/render/text/rich_text.h"

namespace engine {

enum class TextAlign : uint8_t {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight
};

}  // namespace engine

namespace engine::render {

struct LayoutSettings {
  float fontSize = 36;
  float lineSpacing = 1;  // times the font's line height
  bool wrap = true;       // breaks lines at the box's width (a box of no width never breaks)
  TextAlign alignment = TextAlign::TopLeft;
  // Picks the largest size in [fitMin, fitMax] at which the text fits the box; fitMin when none does.
  bool fitToSize = false;
  float fitMin = 28;
  float fitMax = 36;

  bool operator==(const LayoutSettings&) const = default;
};

// A drawn element in the box: a glyph standing on the baseline at its pen position, or an inline sprite.
struct PlacedGlyph {
  char32_t code = 0;  // the character drawn (after fallback); 0 for a sprite
  int sprite = -1;    // index in the text's sprite set
  float size = 0;     // font size in units
  Vec2 pen;           // a glyph's pen on the baseline
  Rect rect;          // a sprite's rectangle
  bool hasColor = false;
  Color color;
  int line = 0;
};

struct TextLine {
  float baseline = 0;
  float x = 0;  // left end after alignment
  float width = 0;
  float ascent = 0;
  float descent = 0;
};

class TextLayout {
 public:
  // Inline sprites are 1.1 em tall, centred on the capitals, as wide as their aspect makes them.
  static constexpr float kSpriteEm = 1.1f;

  // A missing sprite (index outside the set, or null) takes no room. With no font nothing is placed.
  static TextLayout Build(std::span<const TextElement> elements, Font* font, const LayoutSettings& settings,
                          Rect box, std::span<const Sprite* const> sprites);

  const std::vector<PlacedGlyph>& Glyphs() const { return glyphs_; }
  const std::vector<TextLine>& Lines() const { return lines_; }
  // The size the text is drawn at: the settings' size, or the fitted one.
  float FontSize() const { return fontSize_; }
  // The widest line and the height from the first line's ascent to the last line's descent.
  Vec2 Size() const { return size_; }
  // Where the lines are, in the box's space.
  Rect Bounds() const { return bounds_; }
  // A caret's x before each element, and one more after the last. An element no line shows (a break,
  // or spaces a wrap consumed) has the end of the line before it.
  const std::vector<float>& Carets() const { return carets_; }

 private:
  std::vector<PlacedGlyph> glyphs_;
  std::vector<TextLine> lines_;
  std::vector<float> carets_;
  float fontSize_ = 0;
  Vec2 size_{0, 0};
  Rect bounds_;
};

}  // namespace engine::render
