// UTF-8 text by characters (code points): decoding, encoding, counting, slicing and repair.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// A malformed sequence reads as one U+FFFD per maximal ill-formed part, so a damaged byte never
// swallows the valid characters after it.
class Utf8 {
 public:
  static constexpr char32_t kReplacement = U'\uFFFD';

  // The character at `position` (a byte offset) and the offset of the next one. At the end of the
  // text it returns U+FFFD and leaves `position` unchanged.
  static char32_t Next(std::string_view text, size_t& position);

  static std::u32string Decode(std::string_view text);
  static void Append(std::string& out, char32_t c);
  static std::string Encode(std::u32string_view characters);

  static size_t Length(std::string_view text);
  // Up to `count` characters starting at character `start`; out-of-range parts are cut off.
  static std::string_view Substring(std::string_view text, size_t start,
                                    size_t count = std::string_view::npos);
  // The byte offset of character `index`, or the text's size when it has fewer characters.
  static size_t ByteOffset(std::string_view text, size_t index);

  static bool IsValid(std::string_view text);
  // The text with every malformed sequence replaced by U+FFFD; valid text comes back unchanged.
  static std::string Sanitize(std::string_view text);
};

}  // namespace engine
