// The small text tests of the SDK layer. White space is the ASCII kind; the texts compared are names and
// identifiers.
#pragma once

#include <string>
#include <string_view>

namespace Korvex::SDK {

class SdkText {
 public:
  // Empty or white space only.
  static bool IsBlank(std::string_view text);
  static std::string_view Trim(std::string_view text);
  static std::string Lower(std::string_view text);
  static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
};

}  // namespace Korvex::SDK
