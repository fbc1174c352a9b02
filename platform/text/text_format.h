// Composite formatting: "{0:D2}:{1:D2}" with the number formats of NumberFormat.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/text/number_format.h"

namespace engine {

// One argument of Format: an integer, a float, a double or a text.
class FormatArg {
 public:
  enum class Kind { Signed, Unsigned, Float, Double, Text };

  template <std::integral Int>
    requires(!std::same_as<Int, bool> && !std::same_as<Int, char> && !std::same_as<Int, char8_t> &&
             !std::same_as<Int, char16_t> && !std::same_as<Int, char32_t> && !std::same_as<Int, wchar_t>)
  FormatArg(Int value) {  // NOLINT: converts implicitly by design
    if constexpr (std::is_signed_v<Int>) {
      kind_ = Kind::Signed;
      signed_ = value;
    } else {
      kind_ = Kind::Unsigned;
      unsigned_ = value;
    }
  }
  FormatArg(float value) : kind_(Kind::Float), float_(value) {}           // NOLINT
  FormatArg(double value) : kind_(Kind::Double), double_(value) {}        // NOLINT
  FormatArg(std::string_view text) : kind_(Kind::Text), text_(text) {}    // NOLINT
  FormatArg(const std::string& text) : kind_(Kind::Text), text_(text) {}  // NOLINT
  FormatArg(const char* text) : kind_(Kind::Text), text_(text) {}         // NOLINT

  // Appends the argument; a text ignores the format.
  void AppendTo(std::string& out, std::string_view format) const;

 private:
  Kind kind_;
  union {
    int64_t signed_;
    uint64_t unsigned_;
    float float_;
    double double_;
  };
  std::string_view text_;
};

// Replaces "{index}" and "{index:format}" with the argument formatted by NumberFormat; "{{" and "}}"
// stand for braces. A bad pattern or an index without an argument raises FormatError.
std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatArgs(pattern, list);
}

}  // namespace engine
