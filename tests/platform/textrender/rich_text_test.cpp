/*
 * Turns markup into elements with RichText::Parse and compares them with the expected result,
 * mostly by way of Describe. Describe flattens the element list into one string, so a single
 * comparison covers characters, sprites, breaks, colours and sizes. The cases cover tags that are
 * understood, tags that stay visible as text, and UTF-8 input both whole and damaged.
 */
#include "platform/render/text/rich_text.h"

#include <optional>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/base/numbers.h"
#include "platform/text/utf8.h"

namespace engine::render {
namespace {

// Characters as themselves, "[sN]" for sprite N, "|" for a break, "{RRGGBBAA}" where a colour starts,
// "{}" where the text's own colour returns and "(sN)" where the size changes.
std::string Describe(const std::vector<TextElement>& elements) {
  std::string out;
  std::optional<Color> color;
  float size = 0;
  // Rounds rather than truncates, so that a channel such as 0x49, held as 73/255, prints as 49
  // even if the float product lands just under 73.
  auto byte = [](float v) { return RoundToInt(v * 255); };
  for (const TextElement& e : elements) {
    std::optional<Color> c = e.hasColor ? std::optional<Color>(e.color) : std::nullopt;
    // Only changes are written: two neighbours of one colour give a single mark, and text that
    // never has a colour gives none.
    if (c != color) {
      out += c ? fmt::format("{{{:02X}{:02X}{:02X}{:02X}}}", byte(c->r), byte(c->g), byte(c->b), byte(c->a))
               : "{}";
      color = c;
    }
    // Size 0 stands for an element outside any size tag, so plain text prints no mark and "(s0)"
    // shows where a tag has ended.
    if (e.size != size) {
      out += fmt::format("(s{})", e.size);
      size = e.size;
    }
    switch (e.kind) {
      case TextElement::Kind::Char: Utf8::Append(out, e.code); break;
      case TextElement::Kind::Sprite: out += fmt::format("[s{}]", e.sprite); break;
      case TextElement::Kind::Break: out += '|'; break;
    }
  }
  return out;
}

TEST(RichText, ParsesTheMarkupOfTheGame) {
  struct Case {
    const char* markup;
    const char* parsed;
  } cases[] = {
      {"Plain text", "Plain text"},
      {"<color=#FF4949>Hot</color> cold", "{FF4949FF}Hot{} cold"},
      {"<color=#11223344>a", "{11223344}a"},
      {"<color=#ff4949>a", "{FF4949FF}a"},
      {"<sprite index=0><color #FF4949> Dragon's Hoard </color>\n Difficulty {0}-{1}",
       "[s0]{FF4949FF} Dragon's Hoard {}| Difficulty {0}-{1}"},
      {"<color=\"#00E676\">won</color>", "{00E676FF}won"},
      {"<color=#FF0000>a<color=#00FF00>b</color>c</color>d", "{FF0000FF}a{00FF00FF}b{FF0000FF}c{}d"},
      {"{0}  <sprite index=1>", "{0}  [s1]"},
      {"<sprite=2>x<sprite index=\"3\">", "[s2]x[s3]"},
      {"a<br>b<BR/>c<br />d", "a|b|c|d"},
      {"line\r\nnext\tend", "line|next end"},
      {"<size=50>big</size>small", "(s50)big(s0)small"},
      {"<b>bold</b> <i>x</i>", "bold x"},
      {"</color>stray", "stray"},
  };
  for (const Case& c : cases) EXPECT_EQ(Describe(RichText::Parse(c.markup)), c.parsed) << c.markup;
}

TEST(RichText, ShowsUnknownAndMalformedTagsAsText) {
  const char* cases[] = {
      "<unknown>x",        "<color=red>x",   "<color=#FF00>x", "<color=#GG0000>x", "<sprite index=x>",
      "<sprite name=a>",   "<size=-3>x",     "<br=1>",         "a < b > c",        "x <3",
      "<color=#FF0000 x>", "<color=#FF0000",
  };
  for (const char* markup : cases) EXPECT_EQ(Describe(RichText::Parse(markup)), markup) << markup;
  // The first "<" starts no tag and becomes a character, yet the "<br>" right after it must still
  // be recognised.
  EXPECT_EQ(Describe(RichText::Parse("<<br>")), "<|");
}

TEST(RichText, ReadsEachPrecomposedLetterAsOneCharacter) {
  auto elements = RichText::Parse("Đăng nhập ệ");
  std::u32string codes;
  // Spaces are elements of their own here, so they appear in the expected string.
  for (const TextElement& e : elements) codes += e.code;
  EXPECT_EQ(codes, U"Đăng nhập ệ");

  // A damaged sequence becomes one replacement character and spares its neighbours.
  EXPECT_EQ(Describe(RichText::Parse("a\xFF"
                                     "b\xE1\xBB"
                                     "x")),
            "a\uFFFDb\uFFFDx");
}

}  // namespace
}  // namespace engine::render
