// Number texts that ignore the process locale and round halves away from zero.
#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// The separators a number text uses. The game writes invariant texts except where a feature asks
// for the German grouping ("1.234.567").
struct NumberCulture {
  char decimalSeparator = '.';
  char groupSeparator = ',';

  static constexpr NumberCulture Invariant() { return {'.', ','}; }
  static constexpr NumberCulture German() { return {',', '.'}; }
};

// Raised for a format text that is not understood; format texts are written in code, so this is a
// programming error rather than bad data.
class FormatError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// Format texts:
// - standard: "F<n>" fixed with n decimals, "N<n>" the same with group separators, "D<n>" integers
//   zero-padded to n digits, "R" / "G" / "" the shortest text that reads back as the same value
//   (exponent form "1E+15" / "1E-05" for very large or small values). A missing n means 2 for F and N.
// - custom: '0' (digit or zero), '#' (digit if significant), '.', ',' (grouping between digit
//   placeholders, or a division by 1000 right before the point), '%' (times 100), quoted 'text' or
//   "text" and \c literals; any other character is copied. Sections (';') and exponents are refused.
// A float rounds as its shortest decimal text reads (2.675f with "0.00" gives "2.68"). A value that
// rounds to zero has no minus sign. NaN and the infinities are "NaN", "Infinity", "-Infinity".
class NumberFormat {
 public:
  template <std::integral Int>
    requires(!std::same_as<Int, bool>)
  static std::string Format(Int value, std::string_view format = {}, NumberCulture culture = {}) {
    std::string out;
    AppendTo(out, value, format, culture);
    return out;
  }
  static std::string Format(float value, std::string_view format = {}, NumberCulture culture = {});
  static std::string Format(double value, std::string_view format = {}, NumberCulture culture = {});

  template <std::integral Int>
    requires(!std::same_as<Int, bool>)
  static void AppendTo(std::string& out, Int value, std::string_view format, NumberCulture culture = {}) {
    if constexpr (std::is_signed_v<Int>) {
      AppendInteger(out, value < 0, Magnitude(static_cast<int64_t>(value)), format, culture);
    } else {
      AppendInteger(out, false, static_cast<uint64_t>(value), format, culture);
    }
  }
  static void AppendTo(std::string& out, float value, std::string_view format, NumberCulture culture = {});
  static void AppendTo(std::string& out, double value, std::string_view format, NumberCulture culture = {});

  // The "R" text: shortest round trip, invariant.
  static std::string RoundTrip(float value);
  static std::string RoundTrip(double value);

 private:
  static uint64_t Magnitude(int64_t v) {
    return v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  }
  static void AppendInteger(std::string& out, bool negative, uint64_t magnitude, std::string_view format,
                            NumberCulture culture);
};

}  // namespace engine
