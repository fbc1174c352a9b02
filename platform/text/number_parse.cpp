/*
 * Turns text into a number or an empty optional; the ParseNumber specialisations forward to one
 * integer and one float template, so both widths of a kind follow the same rules. Each template
 * trims the text, and std::from_chars, which ignores the locale, converts it. The float path first
 * walks the text to check its form and find its decimal magnitude, because from_chars reports
 * overflow and underflow with the same error.
 */
#include "platform/text/number_parse.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/text/ascii_text.h"

namespace engine {

namespace {

using AsciiText::Trim;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

template <typename Int>
std::optional<Int> ParseInteger(std::string_view text) {
  text = Trim(text);
  // from_chars takes a '-' but not a '+', and nothing may come between the sign and the digits.
  const bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  const size_t digitsAt = !plus && !text.empty() && text.front() == '-' ? 1 : 0;
  // The size test comes first so that text[digitsAt] exists; the digit test then refuses "+-5" and
  // "- 5".
  if (text.size() == digitsAt || !IsDigit(text[digitsAt])) return std::nullopt;
  Int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12a" leaves end short of the text, and "2147483648" as int32_t is out of range; both are
  // refused.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

template <typename Float>
std::optional<Float> ParseFloat(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Check the shape first: from_chars also reads "inf", "nan" and hexadecimal forms.
  size_t i = 0, digits = 0;
  // This is the power of ten left over when the value is written as 0.d...: 12.5 is 0.125e2 and
  // gives 2, 0.05 is 0.5e-1 and gives -1.
  long leadingPlaces = 0;  // decimal places before the first non-zero digit, negative after the point
  bool seenNonZero = false, seenPoint = false;
  for (; i < text.size() && (IsDigit(text[i]) || (text[i] == '.' && !seenPoint)); ++i) {
    if (text[i] == '.') {
      seenPoint = true;
      continue;
    }
    ++digits;
    if (text[i] != '0') seenNonZero = true;
    if (!seenNonZero && seenPoint) --leadingPlaces;
    if (seenNonZero && !seenPoint) ++leadingPlaces;
  }
  if (digits == 0) return std::nullopt;
  long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j == text.size() || !IsDigit(text[j])) return std::nullopt;
    auto [end, error] = std::from_chars(text.data() + (text[i + 1] == '+' ? i + 2 : i + 1),
                                        text.data() + text.size(), exponent);
    // from_chars leaves exponent untouched when it does not fit, so a large value of the same sign
    // takes its place.
    if (error == std::errc::result_out_of_range) exponent = text[i + 1] == '-' ? -1000000 : 1000000;
    i = static_cast<size_t>(end - text.data());
    while (i < text.size() && IsDigit(text[i])) ++i;
  }
  if (i != text.size()) return std::nullopt;

  Float value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Out of range is either beyond the largest value (refused) or below the smallest (zero).
    if (!seenNonZero || leadingPlaces + exponent <= 0) {
      // 1e-400 lands here with 1 - 400, while 1e400 gives 1 + 400 and is refused.
      value = 0;
    } else {
      return std::nullopt;
    }
  } else if (error != std::errc() || std::isinf(value)) {
    return std::nullopt;
  }
  // The sign was cut off before the conversion, so it is put back here; "-0" gives negative zero.
  return negative ? -value : value;
}

}  // namespace

template <>
std::optional<int32_t> ParseNumber<int32_t>(std::string_view text) {
  return ParseInteger<int32_t>(text);
}
template <>
std::optional<int64_t> ParseNumber<int64_t>(std::string_view text) {
  return ParseInteger<int64_t>(text);
}
template <>
std::optional<float> ParseNumber<float>(std::string_view text) {
  return ParseFloat<float>(text);
}
template <>
std::optional<double> ParseNumber<double>(std::string_view text) {
  return ParseFloat<double>(text);
}

}  // namespace engine
