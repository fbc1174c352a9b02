// Reading numbers from text, whatever the process locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Accepts optional white space around the number, an optional '+' or '-', and decimal digits; a
// float may also have a '.' fraction (".5" and "5." included) and an exponent ("1e-3", "2E+5").
// Anything else, a value outside the type's range, or a float beyond its largest finite value gives
// nothing; a float too small to represent reads as zero.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text);

template <>
std::optional<int32_t> ParseNumber<int32_t>(std::string_view text);
template <>
std::optional<int64_t> ParseNumber<int64_t>(std::string_view text);
template <>
std::optional<float> ParseNumber<float>(std::string_view text);
template <>
std::optional<double> ParseNumber<double>(std::string_view text);

}  // namespace engine
