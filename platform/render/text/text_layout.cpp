/*
 * Turns a flat list of rich-text elements into positioned glyphs, lines and caret positions.
 * Measure converts the elements to lengths at a font size of 1, BreakLines cuts them into ranges,
 * and LayOut adds the total width and height. Build picks the size, by bisection when fitting, and
 * only then multiplies everything by it. Items keep the index of their element throughout, which
 * is what lets carets be written by item index.
 */
#include "platform/render/text/text_layout.h"

#include <algorithm>
#include <limits>

namespace engine::render {

namespace {

// Absorbs float rounding, so a text exactly as wide as its box neither wraps nor fails the fit.
constexpr float kSlack = 1e-4f;

// One element measured at a font size of 1: lengths in ems, times the element's own relative size.
struct Item {
  // Points into the caller's span, so items must not outlive the Build call.
  const TextElement* element = nullptr;
  char32_t code = 0;
  float rel = 1;      // the element's size over the text's size
  float advance = 0;  // pen advance
  float kern = 0;     // adjustment after the previous item
  bool space = false;
  bool lineBreak = false;
  const Sprite* sprite = nullptr;
  float spriteWidth = 0;
};

struct Range {
  int begin = 0;
  int end = 0;      // excluding the break or the spaces a wrap consumed
  float width = 0;  // without trailing spaces
  float rel = 1;    // the largest relative size on the line
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\u3000'; }

// Yields exactly one item per element, even for a missing sprite, which stays as an item without
// advance; skipping one would shift every later caret.
std::vector<Item> Measure(std::span<const TextElement> elements, Font& font, float fontSize,
                          std::span<const Sprite* const> sprites) {
  std::vector<Item> items;
  items.reserve(elements.size());
  for (const TextElement& e : elements) {
    Item item;
    item.element = &e;
    // An element size of 54 in a text of 36 gives 1.5; a size of 0 means the text's own. The ratio
    // is fixed here, so tagged sizes shrink along with a fitted text.
    item.rel = e.size > 0 && fontSize > 0 ? e.size / fontSize : 1;
    switch (e.kind) {
      case TextElement::Kind::Break: item.lineBreak = true; break;
      case TextElement::Kind::Sprite: {
        const Sprite* sprite = e.sprite < static_cast<int>(sprites.size()) ? sprites[e.sprite] : nullptr;
        if (sprite) {
          float aspect = sprite->size.x > 0 && sprite->size.y > 0 ? sprite->size.x / sprite->size.y : 1;
          item.sprite = sprite;
          item.spriteWidth = TextLayout::kSpriteEm * aspect * item.rel;
          item.advance = item.spriteWidth;
        }
        break;
      }
      case TextElement::Kind::Char: {
        item.code = font.Resolve(e.code);
        item.space = IsSpace(e.code);
        item.advance = font.Advance(item.code) * item.rel;
        if (!items.empty()) {
          const Item& previous = items.back();
          // Kerning applies only between two characters of the same size; sprites have code 0 and
          // so interrupt it.
          if (previous.code && !previous.lineBreak && previous.rel == item.rel)
            item.kern = font.Kerning(previous.code, item.code) * item.rel;
        }
        break;
      }
    }
    items.push_back(item);
  }
  return items;
}

// A line's first item drops its kerning, since the item it was measured against ends the line
// above.
float Advance(const std::vector<Item>& items, int i, int lineStart) {
  return items[i].advance + (i > lineStart ? items[i].kern : 0);
}

Range Close(const std::vector<Item>& items, int begin, int end, float emptyRel) {
  // An empty line takes emptyRel so that it still has height. Otherwise the maximum starts at 0,
  // so a line of only small text is also a low line.
  Range range{begin, end, 0, begin < end ? 0 : emptyRel};
  float x = 0;
  for (int i = begin; i < end; ++i) {
    x += Advance(items, i, begin);
    if (!items[i].space) range.width = x;
    range.rel = std::max(range.rel, items[i].rel);
  }
  return range;
}

// With advances of 0.5 and a width of 1.6, "aa bb" overflows at the first b (1.5 + 0.5), closes
// "aa" at width 1 and restarts at that b. An infinite width leaves only the explicit breaks.
std::vector<Range> BreakLines(const std::vector<Item>& items, float maxWidth) {
  std::vector<Range> lines;
  int n = static_cast<int>(items.size());
  if (n == 0) return lines;
  int start = 0;
  int breakAt = -1;  // first space of the line's last run of spaces
  float x = 0;
  for (int i = 0; i < n; ++i) {
    const Item& item = items[i];
    if (item.lineBreak) {
      lines.push_back(Close(items, start, i, item.rel));
      start = i + 1;
      breakAt = -1;
      x = 0;
      continue;
    }
    float advance = Advance(items, i, start);
    if (!item.space && i > start && x + advance > maxWidth + kSlack) {
      // A run of spaces at the very start of the line is no place to break, as it would leave an
      // empty line.
      if (breakAt > start) {
        lines.push_back(Close(items, start, breakAt, item.rel));
        // Skips the spaces the wrap consumes; the loop ends at item i at the latest, which is not
        // a space. The part of the word already passed is then measured again from its new start.
        start = breakAt;
        while (items[start].space) ++start;
        x = 0;
        for (int k = start; k < i; ++k) x += Advance(items, k, start);
        advance = Advance(items, i, start);
      }
      // Reached with no usable space, or when the word's carried part plus this item is still too
      // wide. Requiring i > start keeps at least one item on each line, so an item wider than the
      // box gets a line to itself.
      if (i > start && x + advance > maxWidth + kSlack) {
        lines.push_back(Close(items, start, i, item.rel));
        start = i;
        x = 0;
        advance = item.advance;
      }
      breakAt = -1;
    }
    if (item.space && (i == start || !items[i - 1].space)) breakAt = i;
    x += advance;
  }
  // Also closes the empty line after a final break, so "a" plus a break makes two lines.
  lines.push_back(Close(items, start, n, items.back().rel));
  return lines;
}

struct Block {
  std::vector<Range> lines;
  float width = 0;   // widest line
  float height = 0;  // at a font size of 1
};

Block LayOut(const std::vector<Item>& items, Font& font, float lineSpacing, float maxWidth) {
  Block block;
  block.lines = BreakLines(items, maxWidth);
  if (block.lines.empty()) return block;
  for (size_t k = 0; k < block.lines.size(); ++k) {
    const Range& line = block.lines[k];
    block.width = std::max(block.width, line.width);
    block.height += k == 0 ? font.Ascent() * line.rel : lineSpacing * font.LineHeight() * line.rel;
  }
  block.height += font.Descent() * block.lines.back().rel;
  return block;
}

}  // namespace

TextLayout TextLayout::Build(std::span<const TextElement> elements, Font* font,
                             const LayoutSettings& settings, Rect box,
                             std::span<const Sprite* const> sprites) {
  TextLayout layout;
  layout.fontSize_ = settings.fontSize;
  // Relies on the order of TextAlign, three per row: Right is 5, so 5 % 3 = 2 is right and 5 / 3 =
  // 1 is middle.
  int horizontal = static_cast<int>(settings.alignment) % 3;  // 0 left, 1 centre, 2 right
  float emptyX = horizontal == 0 ? box.x : horizontal == 1 ? box.Center().x : box.XMax();
  layout.bounds_ = {emptyX, box.YMax(), 0, 0};
  // Filled before the early returns, so callers can index a caret even when nothing is placed.
  layout.carets_.assign(elements.size() + 1, emptyX);
  if (!font || !font->Open() || settings.fontSize <= 0) return layout;

  std::vector<Item> items = Measure(elements, *font, settings.fontSize, sprites);
  const float infinite = std::numeric_limits<float>::infinity();
  bool wraps = settings.wrap && box.width > 0;
  // Every length is proportional to the size, so breaking at width / size gives the lines at that size.
  auto layOutAt = [&](float size) {
    return LayOut(items, *font, settings.lineSpacing, wraps ? box.width / size : infinite);
  };
  // Height is checked even for a box of no height, which therefore ends at the minimum size; width
  // is checked only when the box has one.
  auto fits = [&](const Block& block, float size) {
    return block.height * size <= box.height + kSlack &&
           (!(box.width > 0) || block.width * size <= box.width + kSlack);
  };

  float size = settings.fontSize;
  Block block;
  if (settings.fitToSize && settings.fitMax > 0) {
    float lo = std::min(settings.fitMin, settings.fitMax);
    float hi = settings.fitMax;
    block = layOutAt(hi);
    if (fits(block, hi)) {
      size = hi;
    } else {
      // Keeps hi as a size that failed and raises lo only to sizes that fit. From 28 to 36 it
      // takes 8 halvings to get below 0.05. The starting lo is never tested, so it is used even if
      // it overflows.
      for (int step = 0; step < 16 && hi - lo > 0.05f; ++step) {
        float mid = (lo + hi) * 0.5f;
        if (fits(layOutAt(mid), mid))
          lo = mid;
        else
          hi = mid;
      }
      size = lo;
      // The last size tried may have been a failed one with other line breaks, so the block is
      // built again at the chosen size.
      block = layOutAt(size);
    }
  } else {
    block = layOutAt(size);
  }
  layout.fontSize_ = size;
  if (block.lines.empty()) return layout;

  const float height = block.height * size;
  int vertical = static_cast<int>(settings.alignment) / 3;  // 0 top, 1 middle, 2 bottom
  // With y up, a text 40 high in the middle of a box from 0 to 100 has its top at 70.
  float top = vertical == 0 ? box.YMax() : vertical == 1 ? box.Center().y + height * 0.5f : box.y + height;

  float baseline = top;
  float left = std::numeric_limits<float>::max();
  float right = std::numeric_limits<float>::lowest();
  for (size_t k = 0; k < block.lines.size(); ++k) {
    const Range& range = block.lines[k];
    float scale = size * range.rel;
    // Must step down just as LayOut adds up the height, or the bounds and vertical alignment no
    // longer match the lines.
    baseline -= k == 0 ? font->Ascent() * scale : settings.lineSpacing * font->LineHeight() * scale;
    float width = range.width * size;
    // A box of no width acts as an anchor: centred text 10 wide starts 5 left of box.x.
    float x = horizontal == 0   ? box.x
              : horizontal == 1 ? box.x + (box.width - width) * 0.5f
                                : box.XMax() - width;
    layout.lines_.push_back({baseline, x, width, font->Ascent() * scale, font->Descent() * scale});
    left = std::min(left, x);
    right = std::max(right, x + width);

    float pen = x;
    for (int i = range.begin; i < range.end; ++i) {
      const Item& item = items[i];
      pen += (i > range.begin ? item.kern : 0) * size;
      layout.carets_[i] = pen;
      float itemSize = size * item.rel;
      PlacedGlyph glyph;
      glyph.size = itemSize;
      glyph.hasColor = item.element->hasColor;
      glyph.color = item.element->color;
      glyph.line = static_cast<int>(k);
      if (item.sprite) {
        float h = kSpriteEm * itemSize;
        float centre = baseline + font->CapHeight() * itemSize * 0.5f;
        glyph.sprite = item.element->sprite;
        // spriteWidth already includes the relative size, so it takes the text size, while h is
        // built from the item's own size.
        glyph.rect = {pen, centre - h * 0.5f, item.spriteWidth * size, h};
        layout.glyphs_.push_back(glyph);
      } else if (item.code && !item.space) {
        glyph.code = item.code;
        glyph.pen = {pen, baseline};
        layout.glyphs_.push_back(glyph);
      }
      pen += item.advance * size;
    }
    // For the last line this runs one past the items, so the caret after the final element is set
    // too.
    int next = k + 1 < block.lines.size() ? block.lines[k + 1].begin : static_cast<int>(items.size()) + 1;
    for (int i = range.end; i < next; ++i) layout.carets_[i] = pen;
  }
  layout.size_ = {block.width * size, height};
  layout.bounds_ = {left, top - height, right - left, height};
  return layout;
}

}  // namespace engine::render
