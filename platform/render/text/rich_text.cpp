/*
 * Turns markup into a flat list of elements that already carry their colour and size. Read() walks
 * the text once, offers what stands between '<' and '>' to Parser::Tag() and emits as characters
 * whatever that refuses. Open colours and sizes sit on two stacks, whose tops Emit() stamps on an
 * element together with its source index. Literal text takes the same path with tags switched off.
 */
#include "platform/render/text/rich_text.h"

#include <charconv>
#include <optional>

#include "platform/text/ascii_text.h"
#include "platform/text/utf8.h"

namespace engine::render {

namespace {

using AsciiText::EqualsIgnoreCase;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::string_view Unquote(std::string_view s) {
  s = Trim(s);
  // A lone quote is both first and last character, hence the length test; unmatched quotes stay.
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
    s = s.substr(1, s.size() - 2);
  return s;
}

// A tag's name and its value: "color=#FFF000" and "color #FFF000" both give "color" and "#FFF000".
void Split(std::string_view tag, std::string_view& name, std::string_view& value) {
  size_t end = tag.find_first_of("= ");
  name = tag.substr(0, end);
  value = end == std::string_view::npos ? std::string_view() : Unquote(tag.substr(end + 1));
}

std::optional<Color> ParseColor(std::string_view value) {
  if (value.empty() || value.front() != '#') return std::nullopt;
  std::string_view digits = value.substr(1);
  if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
  for (char c : digits)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return std::nullopt;
  return Color::Hex(value);
}

std::optional<float> ParseSize(std::string_view value) {
  float size = 0;
  auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
  // The whole value must be consumed, so "20px" is refused; !(size > 0) also turns away NaN, which
  // from_chars can read.
  if (error != std::errc() || end != value.data() + value.size() || !(size > 0)) return std::nullopt;
  return size;
}

// `<sprite index=N>`, and the short `<sprite=N>`.
std::optional<int> ParseSprite(std::string_view value) {
  std::string_view name, index = value;
  // A value that starts with a digit is the short form; "index=3" is split once more into "index"
  // and "3". An empty value skips this and fails in from_chars.
  if (!value.empty() && !(value.front() >= '0' && value.front() <= '9')) {
    Split(value, name, index);
    if (!EqualsIgnoreCase(name, "index")) return std::nullopt;
  }
  int n = 0;
  auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), n);
  if (error != std::errc() || end != index.data() + index.size() || n < 0) return std::nullopt;
  return n;
}

TextElement Element(TextElement::Kind kind, char32_t code = 0, int sprite = -1) {
  TextElement e;
  e.kind = kind;
  e.code = code;
  e.sprite = sprite;
  return e;
}

struct Parser {
  std::vector<TextElement> out;
  std::vector<Color> colors;
  std::vector<float> sizes;
  int source = 0;  // characters read so far

  void Emit(TextElement e) {
    e.source = source;
    if (!colors.empty()) {
      e.hasColor = true;
      e.color = colors.back();
    }
    // The innermost size wins; nested sizes replace one another and are not multiplied.
    if (!sizes.empty()) e.size = sizes.back();
    out.push_back(e);
  }
  void Char(char32_t c) { Emit(Element(TextElement::Kind::Char, c)); }

  // Applies a tag (the text between '<' and '>'); false when it is not one.
  bool Tag(std::string_view tag) {
    // The name follows '<' at once, so "a < b" stays text.
    if (tag.empty() || tag.front() == ' ') return false;
    std::string_view name, value;
    Split(Trim(tag), name, value);
    if (EqualsIgnoreCase(name, "br") || EqualsIgnoreCase(name, "br/")) {
      if (!value.empty() && value != "/") return false;
      Emit(Element(TextElement::Kind::Break));
      return true;
    }
    if (EqualsIgnoreCase(name, "color")) {
      auto color = ParseColor(value);
      if (!color) return false;
      colors.push_back(*color);
      return true;
    }
    if (EqualsIgnoreCase(name, "size")) {
      auto size = ParseSize(value);
      if (!size) return false;
      sizes.push_back(*size);
      return true;
    }
    if (EqualsIgnoreCase(name, "sprite")) {
      auto index = ParseSprite(value);
      if (!index) return false;
      Emit(Element(TextElement::Kind::Sprite, 0, *index));
      return true;
    }
    if (!value.empty()) return false;
    if (EqualsIgnoreCase(name, "/color")) {
      // A closing tag with nothing open is swallowed rather than shown. Colours and sizes close
      // independently, so overlapping tags work.
      if (!colors.empty()) colors.pop_back();
      return true;
    }
    if (EqualsIgnoreCase(name, "/size")) {
      if (!sizes.empty()) sizes.pop_back();
      return true;
    }
    for (std::string_view style : {"b", "/b", "i", "/i"})
      if (EqualsIgnoreCase(name, style)) return true;
    return false;
  }
};

std::vector<TextElement> Read(std::string_view markup, bool tags) {
  Parser parser;
  // Each element uses up at least one byte of markup, so the list never outgrows this.
  parser.out.reserve(markup.size());
  size_t i = 0;
  while (i < markup.size()) {
    char c = markup[i];
    if (c == '<' && tags) {
      size_t close = markup.find('>', i + 1);
      size_t reopen = markup.find('<', i + 1);
      // A second '<' before the '>' makes the first one plain text, and the second gets its own
      // try.
      if (close != std::string_view::npos && close < reopen &&
          parser.Tag(markup.substr(i + 1, close - i - 1))) {
        // Counted after Tag(), so that a sprite or break gets the index of its '<'. A
        // four-character break tag at the start has source 0 and the character after it 4.
        parser.source += static_cast<int>(Utf8::Length(markup.substr(i, close + 1 - i)));
        i = close + 1;
        continue;
      }
    }
    char32_t code = Utf8::Next(markup, i);
    if (code == U'\n')
      parser.Emit(Element(TextElement::Kind::Break));
    else if (code != U'\r')
      parser.Char(code == U'\t' ? U' ' : code);
    // A dropped return still counts, since source indexes the markup and not the elements.
    ++parser.source;
  }
  return parser.out;
}

}  // namespace

std::vector<TextElement> RichText::Parse(std::string_view markup) { return Read(markup, true); }

std::vector<TextElement> RichText::ParseLiteral(std::string_view text) { return Read(text, false); }

}  // namespace engine::render
