/*
 * Character-wise trimming, lowering and comparing, built on the C character functions.
 */
#include "sdk/sdk_text.h"

#include <algorithm>
#include <cctype>

namespace Korvex::SDK {

namespace {
// The cast matters: isspace and tolower are undefined for negative char values other than EOF.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
char LowerChar(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
}  // namespace

bool SdkText::IsBlank(std::string_view text) { return std::all_of(text.begin(), text.end(), IsSpace); }

// The result is a view into the caller's text and must not outlive it.
std::string_view SdkText::Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::string SdkText::Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), LowerChar);
  return out;
}

bool SdkText::EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // Sizes are compared first because this std::equal reads as many characters of b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return LowerChar(x) == LowerChar(y); });
}

}  // namespace Korvex::SDK
