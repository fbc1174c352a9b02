/*
 * Lays out parsed markup in a box with a font of simple metrics and checks where lines and glyphs
 * land. At font size 10 a letter advances 5, a space 2.5, the ascent is 8, the descent 2 and a
 * line takes 12.5, so the expected numbers can be worked out by hand. The y axis points up, so
 * later lines have lower baselines. The tests cover wrapping, alignment, fitting the size to the
 * box, sprites, kerning and the handling of absent glyphs and fonts.
 */
#include "platform/render/text/text_layout.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "tests/platform/textrender/fake_backend.h"

namespace engine::render {
namespace {

class TextLayoutTest : public FakeFontTest {
 protected:
  // The parsed elements are kept in elements_ after the call, and the next call replaces them.
  TextLayout Lay(const std::string& markup, Rect box, LayoutSettings settings = {},
                 std::vector<const Sprite*> sprites = {}) {
    elements_ = RichText::Parse(markup);
    return TextLayout::Build(elements_, font_, settings, box, sprites);
  }

  // The glyphs of each line, with a space wherever the pen skipped one.
  static std::vector<std::string> LineTexts(const TextLayout& layout, float advance) {
    // Sized from the layout's lines, so a line without glyphs still shows up as an empty string.
    std::vector<std::string> lines(layout.Lines().size());
    const PlacedGlyph* previous = nullptr;
    for (const PlacedGlyph& g : layout.Glyphs()) {
      std::string& line = lines[g.line];
      // Spaces place no glyph, so one is inferred from a step wider than a letter: 7.5 instead of
      // 5 at size 10. A run of spaces counts as one, spaces at a line's start don't show, and the
      // letters must share one size.
      if (previous && previous->line == g.line && g.pen.x - previous->pen.x > advance + 0.01f) line += ' ';
      // The cast fits ASCII letters only, so this helper is not for text with accents.
      line += static_cast<char>(g.code);
      previous = &g;
    }
    return lines;
  }

  std::vector<TextElement> elements_;
};

TEST_F(TextLayoutTest, BreaksALongSentenceAtSpacesWithinTheWidth) {
  // At size 10 a letter advances 5 and a space 2.5.
  LayoutSettings settings;
  settings.fontSize = 10;
  TextLayout layout = Lay("the quick brown fox jumps over the lazy dog", {0, 0, 60, 200}, settings);
  EXPECT_EQ(LineTexts(layout, 5),
            (std::vector<std::string>{"the quick", "brown fox", "jumps over", "the lazy dog"}));
  std::vector<float> widths;
  for (const TextLine& line : layout.Lines()) widths.push_back(line.width);
  // Widths leave out the space at the wrap: "the quick" is 8 * 5 + 2.5 = 42.5 and "the lazy dog"
  // is 10 * 5 + 2 * 2.5 = 55. Adding "jumps" to the second line would make it 42.5 + 2.5 + 25 =
  // 70, over 60.
  EXPECT_EQ(widths, (std::vector<float>{42.5f, 42.5f, 47.5f, 55}));

  // A word longer than the width breaks anywhere; a full line of exactly the width stays whole.
  layout = Lay("abcdefghijklmnop", {0, 0, 30, 200}, settings);
  EXPECT_EQ(LineTexts(layout, 5), (std::vector<std::string>{"abcdef", "ghijkl", "mnop"}));
  layout = Lay("ab abcdefghijklmnop", {0, 0, 30, 200}, settings);
  // The long word starts on a line of its own instead of filling up the room left after "ab".
  EXPECT_EQ(LineTexts(layout, 5), (std::vector<std::string>{"ab", "abcdef", "ghijkl", "mnop"}));

  // The spaces at a wrap are consumed; spaces after an explicit break are kept.
  layout = Lay("aaaa   bbbb\n c", {0, 0, 25, 200}, settings);
  EXPECT_EQ(LineTexts(layout, 5), (std::vector<std::string>{"aaaa", "bbbb", "c"}));
  // Spaces have no entry among the glyphs, so "bbbb" starts at index 4 and "c" is index 8. The pen
  // is checked directly because LineTexts doesn't show a space that opens a line.
  EXPECT_FLOAT_EQ(layout.Glyphs()[4].pen.x, 0);
  EXPECT_FLOAT_EQ(layout.Glyphs()[8].pen.x, 2.5f);

  // Without wrapping only explicit breaks end a line.
  settings.wrap = false;
  layout = Lay("the quick brown fox<br>jumps", {0, 0, 60, 200}, settings);
  EXPECT_EQ(LineTexts(layout, 5), (std::vector<std::string>{"the quick brown fox", "jumps"}));
}

TEST_F(TextLayoutTest, AlignsInTheBox) {
  // "abcd" at size 10 is 20 wide; ascent 8 and descent 2 make it 10 tall.
  struct Case {
    TextAlign align;
    float x, baseline;
  } cases[] = {
      {TextAlign::TopLeft, 0, 42},   {TextAlign::Top, 40, 42},    {TextAlign::TopRight, 80, 42},
      {TextAlign::Left, 0, 22},      {TextAlign::Center, 40, 22}, {TextAlign::Right, 80, 22},
      {TextAlign::BottomLeft, 0, 2}, {TextAlign::Bottom, 40, 2},  {TextAlign::BottomRight, 80, 2},
  };
  for (const Case& c : cases) {
    LayoutSettings settings;
    settings.fontSize = 10;
    settings.alignment = c.align;
    TextLayout layout = Lay("abcd", {0, 0, 100, 50}, settings);
    ASSERT_EQ(layout.Glyphs().size(), 4u);
    EXPECT_FLOAT_EQ(layout.Glyphs()[0].pen.x, c.x) << static_cast<int>(c.align);
    // At the top the baseline is 50 - 8 = 42. In the middle the 10-tall text spans 20 to 30, so it
    // is 30 - 8 = 22. At the bottom it is the descent, 2.
    EXPECT_FLOAT_EQ(layout.Glyphs()[0].pen.y, c.baseline) << static_cast<int>(c.align);
    EXPECT_EQ(layout.Bounds(), (Rect{c.x, c.baseline - 2, 20, 10})) << static_cast<int>(c.align);
  }

  // Each line is aligned on its own; lines are a line height (12.5) times the spacing apart.
  LayoutSettings settings;
  settings.fontSize = 10;
  settings.alignment = TextAlign::Center;
  settings.lineSpacing = 2;
  TextLayout layout = Lay("ab\nabcd", {0, 0, 100, 50}, settings);
  ASSERT_EQ(layout.Lines().size(), 2u);
  // The ascent of the first line, one step of 12.5 * 2 between baselines and the descent of the
  // last line. The spacing adds nothing above the first line or below the last.
  EXPECT_FLOAT_EQ(layout.Size().y, 8 + 25 + 2);
  EXPECT_FLOAT_EQ(layout.Lines()[0].x, 45);
  EXPECT_FLOAT_EQ(layout.Lines()[1].x, 40);
  EXPECT_FLOAT_EQ(layout.Lines()[0].baseline - layout.Lines()[1].baseline, 25);
  // The block of 35 is centred on 25, so its top is at 42.5 and the first baseline 8 below that,
  // at 34.5.
  EXPECT_FLOAT_EQ(layout.Lines()[0].baseline, 25 + 35 / 2.0f - 8);
}

TEST_F(TextLayoutTest, FitToSizePicksTheLargestSizeThatFits) {
  LayoutSettings settings;
  settings.fontSize = 40;
  settings.fitToSize = true;
  settings.fitMin = 10;
  settings.fitMax = 40;
  Rect box{0, 0, 200, 40};
  // The small allowance keeps a layout that fills the box exactly from failing through float
  // rounding.
  auto fits = [&](const TextLayout& layout) {
    for (const TextLine& line : layout.Lines())
      if (line.width > box.width + 1e-3f) return false;
    return layout.Size().y <= box.height + 1e-3f;
  };

  // At 40 the word is 5 * 20 = 100 wide and 40 tall, which just fills the height, so the maximum
  // is kept.
  EXPECT_FLOAT_EQ(Lay("short", box, settings).FontSize(), 40);

  const std::string sentence = "the quick brown fox jumps over the lazy dog";
  TextLayout fitted = Lay(sentence, box, settings);
  EXPECT_LT(fitted.FontSize(), 40);
  EXPECT_GT(fitted.FontSize(), 10);
  EXPECT_TRUE(fits(fitted));
  EXPECT_GT(fitted.Lines().size(), 1u);
  LayoutSettings larger = settings;
  larger.fitToSize = false;
  // Fitting is turned off so that fontSize is used as given. A size only 0.2 above the chosen one
  // must overflow, which ties the result closely to the true limit.
  larger.fontSize = fitted.FontSize() + 0.2f;
  EXPECT_FALSE(fits(Lay(sentence, box, larger)));

  // Without wrapping the width decides; when nothing fits the minimum is used.
  settings.wrap = false;
  // Ten letters at size 40 take 10 * 20 = 200, the full width, while twenty letters reach 200 at
  // size 20.
  EXPECT_NEAR(Lay("abcdefghij", box, settings).FontSize(), 40, 0.1f);
  EXPECT_NEAR(Lay("abcdefghijklmnopqrst", box, settings).FontSize(), 20, 0.1f);
  // One sentence is 195 wide at size 10, so three in a row take 585 and overflow the box even at
  // the minimum.
  EXPECT_FLOAT_EQ(Lay(sentence + sentence + sentence, box, settings).FontSize(), 10);
}

TEST_F(TextLayoutTest, PlacesInlineSpritesAndSizeTags) {
  Sprite wide;
  wide.size = {40, 20};
  LayoutSettings settings;
  settings.fontSize = 10;
  TextLayout layout = Lay("<sprite index=0>12<sprite index=1>3", {0, 0, 100, 50}, settings, {&wide});
  // The absent sprite still has its entry, at index 2, which is why "3" is found at index 3. Its
  // pen is at 22 + 5 + 5 = 32.
  ASSERT_EQ(layout.Glyphs().size(), 4u);
  const PlacedGlyph& icon = layout.Glyphs()[0];
  EXPECT_EQ(icon.sprite, 0);
  // 11 tall, twice as wide, centred on the capitals (7 above the baseline at 42).
  EXPECT_EQ(icon.rect, (Rect{0, 42 + 3.5f - 5.5f, 22, 11}));
  EXPECT_FLOAT_EQ(layout.Glyphs()[1].pen.x, 22);
  // Sprite 1 is not in the set: it takes no room.
  EXPECT_EQ(layout.Glyphs()[3].code, U'3');
  EXPECT_FLOAT_EQ(layout.Glyphs()[3].pen.x, 32);

  layout = Lay("a<size=20>b</size>c", {0, 0, 100, 50}, settings);
  EXPECT_FLOAT_EQ(layout.Glyphs()[1].size, 20);
  EXPECT_FLOAT_EQ(layout.Glyphs()[2].pen.x, 5 + 10);
  // The line takes the ascent of its largest letters.
  EXPECT_FLOAT_EQ(layout.Lines()[0].baseline, 50 - 16);
}

TEST_F(TextLayoutTest, KerningAndVietnameseLetters) {
  LayoutSettings settings;
  settings.fontSize = 10;
  TextLayout layout = Lay("AVA", {0, 0, 100, 50}, settings);
  // The pair "AV" is drawn 1 closer than the plain advance of 5. "VA" has no adjustment, so the
  // third letter is at 4 + 5 = 9.
  EXPECT_FLOAT_EQ(layout.Glyphs()[1].pen.x, 4);
  EXPECT_FLOAT_EQ(layout.Glyphs()[2].pen.x, 9);

  layout = Lay("Đăng nhập ệ", {0, 0, 500, 50}, settings);
  std::u32string codes;
  for (const PlacedGlyph& g : layout.Glyphs()) codes += g.code;
  EXPECT_EQ(codes, U"Đăngnhậpệ");
}

TEST_F(TextLayoutTest, MissingGlyphsShowAQuestionMarkAndAreReportedOnce) {
  std::vector<std::string> warnings;
  Log::SetSink([&](LogKind kind, std::string_view line) {
    if (kind == LogKind::Warning) warnings.emplace_back(line);
  });
  LayoutSettings settings;
  settings.fontSize = 10;
  TextLayout layout = Lay("a一b", {0, 0, 100, 50}, settings);
  // Repeats the absent character in a second layout, which must not add a second warning.
  Lay("一", {0, 0, 100, 50}, settings);
  // The sink refers to a local vector, so it is removed before the first ASSERT, which could leave
  // the test early.
  Log::SetSink({});
  ASSERT_EQ(layout.Glyphs().size(), 3u);
  EXPECT_EQ(layout.Glyphs()[1].code, U'?');
  // The question mark takes its own advance of 5, so "b" follows at 10.
  EXPECT_FLOAT_EQ(layout.Glyphs()[2].pen.x, 10);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("U+4E00"), std::string::npos);
}

TEST_F(TextLayoutTest, NothingIsPlacedWithoutAFont) {
  elements_ = RichText::Parse("abc");
  TextLayout layout = TextLayout::Build(elements_, nullptr, {}, {0, 0, 100, 50}, {});
  EXPECT_TRUE(layout.Glyphs().empty());
  EXPECT_EQ(layout.Size(), Vec2(0, 0));
  EXPECT_EQ(Fonts::Add("Other", "missing.ttf"), nullptr);
  // A name already in use is refused for a different path, while asking again with its own path
  // returns the font it already has.
  EXPECT_EQ(Fonts::Add("Test", "elsewhere.ttf"), nullptr);
  EXPECT_EQ(Fonts::Add("Test", "test.ttf"), font_);
}

}  // namespace
}  // namespace engine::render
