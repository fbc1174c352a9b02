/*
 * Pins the exact text NumberFormat gives for custom patterns, for standard formats such as F2, N0
 * and D2, and for round-trip output, along with the FormatError raised for formats it refuses. One
 * test sends the output back through ParseNumber, so the two must agree on signs, decimal points
 * and exponents.
 */
#include "platform/text/number_format.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "platform/text/number_parse.h"

namespace engine {
namespace {

// The value is a double, so whole numbers in the table, such as 5, take the floating-point path
// too.
struct FloatCase {
  double value;
  const char* format;
  const char* expected;
};

// A value that rounds to zero loses its sign: -0.004 gives 0. A # drops a zero digit that a 0
// keeps, so 0.5 with #.## gives .5. A trailing comma divides by a thousand (12345 gives 12), and a
// percent sign multiplies by a hundred.
TEST(NumberFormat, CustomFormatsRoundHalvesAwayFromZero) {
  const FloatCase cases[] = {
      {1234.567, "0.##", "1234.57"},
      {1.0, "0.##", "1"},
      {0.125, "0.##", "0.13"},
      {-0.125, "0.##", "-0.13"},
      {-0.004, "0.##", "0"},
      {0.005, "0.##", "0.01"},
      {1.5, "0.00", "1.50"},
      {0, "0.00", "0.00"},
      {99.995, "0.00", "100.00"},
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {0.5, "0", "1"},
      {0.4, "0", "0"},
      {1.25, "0.#", "1.3"},
      {2, "0.#", "2"},
      {5, "00", "05"},
      {123, "00", "123"},
      {0.5, "#.##", ".5"},
      {1234567, "#,0", "1,234,567"},
      {999.5, "#,0", "1,000"},
      {1234.5, "#,0.00", "1,234.50"},
      {0.1234, "0.00%", "12.34%"},
      {12345, "0,", "12"},
      {5, "'x'0\\#", "x5#"},
      {7, "0 \"kg\"", "7 kg"},
      {0.05, "0.0", "0.1"},
      {0.049, "0.0", "0.0"},
  };
  for (const FloatCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " with " << c.format);
    EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected);
  }
}

TEST(NumberFormat, FloatsRoundAsTheirShortestTextReads) {
  // 2.675f is 2.67499995..., but it reads and prints as 2.675, so it rounds up.
  EXPECT_EQ(NumberFormat::Format(2.675f, "0.00"), "2.68");
  EXPECT_EQ(NumberFormat::Format(0.1f, "0.##"), "0.1");
  // The double nearest 1.005 lies just below it, so rounding the stored binary value would give
  // 1.00.
  EXPECT_EQ(NumberFormat::Format(1.005, "F2"), "1.01");
  // RoundTrip turns to an exponent from 1E+07 for floats, but a digit pattern must write this
  // larger value out in full.
  EXPECT_EQ(NumberFormat::Format(16777216.0f, "0"), "16777216");
}

TEST(NumberFormat, StandardFormats) {
  EXPECT_EQ(NumberFormat::Format(2.5, "F0"), "3");
  EXPECT_EQ(NumberFormat::Format(99.95, "F1"), "100.0");
  EXPECT_EQ(NumberFormat::Format(-0.001, "F2"), "0.00");
  EXPECT_EQ(NumberFormat::Format(3.14159f, "f2"), "3.14");
  EXPECT_EQ(NumberFormat::Format(1.5, "F"), "1.50");
  EXPECT_EQ(NumberFormat::Format(5, "F2"), "5.00");
  EXPECT_EQ(NumberFormat::Format(1234.5, "N2"), "1,234.50");
  EXPECT_EQ(NumberFormat::Format(1234567, "N0", NumberCulture::German()), "1.234.567");
  // Floats of this size step by 0.125, so the half is stored exactly and rounds away from zero.
  EXPECT_EQ(NumberFormat::Format(1234567.5f, "N0", NumberCulture::German()), "1.234.568");
  EXPECT_EQ(NumberFormat::Format(1234.5, "N1", NumberCulture::German()), "1.234,5");
  EXPECT_EQ(NumberFormat::Format(999, "N0"), "999");
  EXPECT_EQ(NumberFormat::Format(-1000, "N0"), "-1,000");
  // The lowest int64_t has no positive counterpart, so negating it in its own type would overflow.
  EXPECT_EQ(NumberFormat::Format(std::numeric_limits<int64_t>::min(), "N0"), "-9,223,372,036,854,775,808");
  EXPECT_EQ(NumberFormat::Format(std::numeric_limits<uint64_t>::max(), ""), "18446744073709551615");
}

// The width counts digits and leaves out the sign, so -5 with D2 becomes -05. It is a minimum: 123
// is not cut.
TEST(NumberFormat, DecimalPadsIntegers) {
  EXPECT_EQ(NumberFormat::Format(5, "D2"), "05");
  EXPECT_EQ(NumberFormat::Format(-5, "D2"), "-05");
  EXPECT_EQ(NumberFormat::Format(123, "D2"), "123");
  EXPECT_EQ(NumberFormat::Format(int64_t{62}, "D"), "62");
  EXPECT_EQ(NumberFormat::Format(uint8_t{7}, "D3"), "007");
  // The argument's type decides, not its value: 5.0f is whole but still refused.
  EXPECT_THROW(NumberFormat::Format(5.0f, "D2"), FormatError);
}

// Floats switch to an exponent at 1E+07 and doubles at 1E+15; the exponent has at least two
// digits. Negative zero prints as plain 0.
TEST(NumberFormat, RoundTripText) {
  const std::pair<float, const char*> floats[] = {
      {0.1f, "0.1"},
      {150.0f, "150"},
      {-2.5f, "-2.5"},
      {123456.7f, "123456.7"},
      {1234567.0f, "1234567"},
      {1e7f, "1E+07"},
      {0.0001f, "0.0001"},
      {1e-5f, "1E-05"},
      {3.4028235e38f, "3.4028235E+38"},
      {0.0f, "0"},
      {-0.0f, "0"},
  };
  for (const auto& [value, text] : floats) EXPECT_EQ(NumberFormat::RoundTrip(value), text);
  EXPECT_EQ(NumberFormat::RoundTrip(0.1), "0.1");
  EXPECT_EQ(NumberFormat::RoundTrip(1e14), "100000000000000");
  EXPECT_EQ(NumberFormat::RoundTrip(1e15), "1E+15");
  EXPECT_EQ(NumberFormat::RoundTrip(0.30000000000000004), "0.30000000000000004");
  EXPECT_EQ(NumberFormat::Format(std::nanf(""), "R"), "NaN");
  EXPECT_EQ(NumberFormat::Format(-INFINITY, "0.00"), "-Infinity");
  EXPECT_EQ(NumberFormat::Format(0.5f, "R", NumberCulture::German()), "0,5");
}

TEST(NumberFormat, RoundTripTextReadsBackBitForBit) {
  // The fixed seed gives the same bit patterns on each run, so a failure can be repeated.
  std::mt19937 random(7);
  for (int i = 0; i < 100000; ++i) {
    const float value = std::bit_cast<float>(static_cast<uint32_t>(random()));
    // NaN and infinities have a text form, but ParseNumber refuses inf and nan.
    if (!std::isfinite(value)) continue;
    const std::string text = NumberFormat::RoundTrip(value);
    const std::optional<float> back = ParseNumber<float>(text);
    ASSERT_TRUE(back.has_value()) << text;
    // Both zeros print as 0, so the sign bit of -0 cannot come back; compare by value here.
    if (value == 0) {
      EXPECT_EQ(*back, 0.0f);
    } else {
      ASSERT_EQ(std::bit_cast<uint32_t>(*back), std::bit_cast<uint32_t>(value)) << text;
    }
  }
}

// Refusal covers unsupported letters, a precision of 100, sections, exponent patterns, an unclosed
// quote and a backslash with nothing after it.
TEST(NumberFormat, RefusesFormatsItDoesNotUnderstand) {
  for (const char* format : {"X2", "E3", "G3", "F100", "0;(0)", "0.0E+0", "'open", "0\\"}) {
    SCOPED_TRACE(format);
    EXPECT_THROW(NumberFormat::Format(1.5, format), FormatError);
  }
}

}  // namespace
}  // namespace engine
