/*
 * Pins which texts ParseNumber accepts as integers, floats and doubles, and which give nullopt.
 * White space around the number is skipped, but the rest must be used up whole, so 5x and 1 2
 * fail.
 */
#include "platform/text/number_parse.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// One sign may stand directly before the digits: +7 parses, while +-5 and - 5 do not.
TEST(NumberParse, Integers) {
  const std::pair<const char*, std::optional<int32_t>> cases[] = {
      {"42", 42},
      {" 42 ", 42},
      {"\t-7\n", -7},
      {"+7", 7},
      {"-0", 0},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"+-5", std::nullopt},
      {"- 5", std::nullopt},
      {"5x", std::nullopt},
      {"0x10", std::nullopt},
      {"1.0", std::nullopt},
      {"1e3", std::nullopt},
      {"1 2", std::nullopt},
      {"+", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ParseNumber<int32_t>(text), expected);
  }
  EXPECT_EQ(ParseNumber<int64_t>("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(ParseNumber<int64_t>("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(ParseNumber<int64_t>("9223372036854775808"), std::nullopt);
  // One past the int32_t maximum, refused in the table above, fits the wider type.
  EXPECT_EQ(ParseNumber<int64_t>("2147483648"), 2147483648LL);
}

// Overflow is refused but underflow becomes zero: 1e39 exceeds the largest float, about 3.4e38,
// while 1e-50 gives 0.
TEST(NumberParse, Floats) {
  const std::pair<const char*, std::optional<float>> cases[] = {
      {"1.5", 1.5f},         {" -2.5e3 ", -2500.0f},  {".5", 0.5f},           {"5.", 5.0f},
      {"+.5e-1", 0.05f},     {"0.1", 0.1f},           {"1E+2", 100.0f},       {"7", 7.0f},
      {"1e-50", 0.0f},       {"1,5", std::nullopt},   {"1e39", std::nullopt}, {"inf", std::nullopt},
      {"nan", std::nullopt}, {"0x1p3", std::nullopt}, {"1e", std::nullopt},   {"e5", std::nullopt},
      {".", std::nullopt},   {"1.2.3", std::nullopt}, {"", std::nullopt},     {"- 1", std::nullopt},
      {"1e+", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ParseNumber<float>(text), expected);
  }
  EXPECT_EQ(ParseNumber<double>("1e39"), 1e39);
  EXPECT_EQ(ParseNumber<double>("0.1"), 0.1);
  EXPECT_EQ(ParseNumber<double>("1e400"), std::nullopt);
  // Negative zero equals 0.0, so this holds whichever sign the result has.
  EXPECT_EQ(ParseNumber<double>("-1e-400"), 0.0);
  // The exponent itself is too large for a 64-bit integer, and must still count as overflow.
  EXPECT_EQ(ParseNumber<float>("1e99999999999999999999"), std::nullopt);
}

}  // namespace
}  // namespace engine
