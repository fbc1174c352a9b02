/*
 * Checks that Format fills numbered items from its arguments, passing the part after the colon on
 * as a number format, and throws FormatError for malformed patterns.
 */
#include "platform/text/text_format.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TextFormat, FillsItemsWithTheirFormats) {
  EXPECT_EQ(Format("{0:D2}:{1:D2}", 62, 5), "62:05");
  EXPECT_EQ(Format("{0:D2}:{1:D2}:{2:D2}", int64_t{1}, int64_t{2}, int64_t{5}), "01:02:05");
  EXPECT_EQ(Format("Boost x{0:0.00}\n+{1}m", 1.5f, 10), "Boost x1.50\n+10m");
  EXPECT_EQ(Format("Every {0:0.#}s, {1}%", 2.25f, 15u), "Every 2.3s, 15%");
  EXPECT_EQ(Format("{0}-{1}", "Normal", std::string("3")), "Normal-3");
  EXPECT_EQ(Format("{0} {0:F1} {0:R}", 0.1f), "0.1 0.1 0.1");
  // Doubled braces print as one, so the inner {0} is still an item between two literal braces.
  EXPECT_EQ(Format("{{{0}}} {1:N0}", 5, 1234567LL), "{5} 1,234,567");
  EXPECT_EQ(Format("no items"), "no items");
  EXPECT_EQ(Format("{0:0.00}Kb", 1.0 / 3), "0.33Kb");
}

TEST(TextFormat, RefusesBadPatterns) {
  // Items count from zero, so a single argument leaves index 1 without a value.
  EXPECT_THROW(Format("{1}", 1), FormatError);
  EXPECT_THROW(Format("{0", 1), FormatError);
  EXPECT_THROW(Format("a } b", 1), FormatError);
  EXPECT_THROW(Format("{a}", 1), FormatError);
  EXPECT_THROW(Format("{}", 1), FormatError);
  EXPECT_THROW(Format("{0:Q}", 1), FormatError);
}

}  // namespace
}  // namespace engine
