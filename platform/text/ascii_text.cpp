/*
 * Applies the header's per-character tests to whole texts; only Lower copies, while Trim returns a
 * view into the caller's characters.
 */
#include "platform/text/ascii_text.h"

#include <algorithm>

namespace engine::AsciiText {

// Empty text counts as blank, since all_of holds over no characters.
bool IsBlank(std::string_view text) { return std::ranges::all_of(text, IsSpace); }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  std::ranges::transform(out, out.begin(), ToLower);
  return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return ToLower(x) == ToLower(y); });
}

}  // namespace engine::AsciiText
