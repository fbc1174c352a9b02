/*
 * Decodes and encodes UTF-8, with Next as the one decoder: decoding, counting, slicing, validation
 * and repair all step through the text with it, so they agree on where a character ends, even in
 * damaged text. Next moves forward by at least one byte unless it is at the end, which is why the
 * loops test the size and still finish. Character indexes are found by walking from the start, so
 * their cost grows with the offset.
 */
#include "platform/text/utf8.h"

#include <cstdint>

namespace engine {

namespace {

// Byte ranges of well-formed sequences (the Unicode standard's table of UTF-8 byte sequences):
// the allowed range of the second byte depends on the lead byte; later bytes are always 80..BF.
struct LeadRule {
  // 0 marks a byte that cannot start a character; for 0 and 1 the second-byte range is not used.
  int length;
  uint8_t secondMin, secondMax;
};

// The tests run in rising order, and E0, ED, F0 and F4 need their own lines. E0 and F0 raise the
// minimum to shut out overlong forms, ED stops before the surrogates, and F4 stops at U+10FFFF.
LeadRule RuleFor(uint8_t lead) {
  if (lead < 0x80) return {1, 0, 0};
  if (lead < 0xC2) return {0, 0, 0};
  if (lead < 0xE0) return {2, 0x80, 0xBF};
  if (lead == 0xE0) return {3, 0xA0, 0xBF};
  if (lead == 0xED) return {3, 0x80, 0x9F};
  if (lead < 0xF0) return {3, 0x80, 0xBF};
  if (lead == 0xF0) return {4, 0x90, 0xBF};
  if (lead < 0xF4) return {4, 0x80, 0xBF};
  if (lead == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

}  // namespace

char32_t Utf8::Next(std::string_view text, size_t& position) {
  if (position >= text.size()) return kReplacement;
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = byte(position);
  const LeadRule rule = RuleFor(lead);
  if (rule.length == 1) {
    ++position;
    return lead;
  }
  if (rule.length == 0) {
    ++position;
    return kReplacement;
  }
  // Keeps the payload bits of the lead byte: five, four or three for lengths 2, 3 and 4. For C3
  // A9, C3 gives 3, and 3 << 6 with 29 (hex) added is U+00E9.
  char32_t c = lead & (0xFF >> (rule.length + 1));
  size_t i = position + 1;
  for (int k = 1; k < rule.length; ++k, ++i) {
    const uint8_t lo = k == 1 ? rule.secondMin : 0x80;
    const uint8_t hi = k == 1 ? rule.secondMax : 0xBF;
    if (i >= text.size() || byte(i) < lo || byte(i) > hi) {
      position = i;  // the maximal ill-formed part ends before the offending byte
      return kReplacement;
    }
    c = (c << 6) | (byte(i) & 0x3F);
  }
  position = i;
  return c;
}

std::u32string Utf8::Decode(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) out.push_back(Next(text, i));
  return out;
}

void Utf8::Append(std::string& out, char32_t c) {
  // Surrogates and values above U+10FFFF have no UTF-8 form, so what is appended is always well
  // formed.
  if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = kReplacement;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string Utf8::Encode(std::u32string_view characters) {
  std::string out;
  out.reserve(characters.size());
  for (char32_t c : characters) Append(out, c);
  return out;
}

size_t Utf8::Length(std::string_view text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); ++count) Next(text, i);
  return count;
}

size_t Utf8::ByteOffset(std::string_view text, size_t index) {
  size_t i = 0;
  for (size_t n = 0; n < index && i < text.size(); ++n) Next(text, i);
  return i;
}

// A start past the end gives an empty view; the result points into text and never cuts a
// well-formed character.
std::string_view Utf8::Substring(std::string_view text, size_t start, size_t count) {
  const size_t begin = ByteOffset(text, start);
  size_t end = begin;
  for (size_t n = 0; n < count && end < text.size(); ++n) Next(text, end);
  return text.substr(begin, end - begin);
}

bool Utf8::IsValid(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const size_t before = i;
    // The length alone would not do: F0 90 80 cut short by the end of the text also takes three
    // bytes, so the bytes are compared too.
    if (Next(text, i) == kReplacement) {
      // A literal U+FFFD (EF BF BD) is valid text; a replacement produced from damage is not.
      if (i - before != 3 || text.compare(before, 3, "\xEF\xBF\xBD") != 0) return false;
    }
  }
  return true;
}

std::string Utf8::Sanitize(std::string_view text) {
  if (IsValid(text)) return std::string(text);
  std::string out;
  out.reserve(text.size() + 8);
  for (size_t i = 0; i < text.size();) Append(out, Next(text, i));
  return out;
}

}  // namespace engine
