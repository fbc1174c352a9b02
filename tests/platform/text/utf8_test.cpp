/*
 * Checks that Utf8 counts and cuts by character, converts to and from char32_t text, and replaces
 * ill-formed bytes with U+FFFD. Decode, IsValid, Sanitize and Length run over the same bad inputs,
 * so they must agree on where each bad part ends.
 */
#include "platform/text/utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf8, CountsAndSlicesByCharacters) {
  const std::string name = "Nguyễn Văn Trường";
  EXPECT_EQ(Utf8::Length(name), 17u);
  EXPECT_EQ(Utf8::Substring(name, 7, 3), "Văn");
  EXPECT_EQ(Utf8::Substring(name, 11), "Trường");
  // Only two of the 17 characters remain from index 15, so the count is cut short; a start past
  // the end gives an empty text.
  EXPECT_EQ(Utf8::Substring(name, 15, 10), "ng");
  EXPECT_EQ(Utf8::Substring(name, 30, 2), "");
  EXPECT_EQ(Utf8::Length("a😀b"), 3u);
}

TEST(Utf8, DecodesAndEncodesEveryLength) {
  const std::u32string characters = U"a\u00E9\u1EA3\U0001F600";
  const std::string text = Utf8::Encode(characters);
  EXPECT_EQ(text, "a\xC3\xA9\xE1\xBA\xA3\xF0\x9F\x98\x80");
  EXPECT_EQ(Utf8::Decode(text), characters);
  // Surrogates and values past U+10FFFF are not characters.
  EXPECT_EQ(Utf8::Encode(std::u32string{0xD800, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

// A cut-off but valid beginning is replaced once, as with E2 82. In E0 80 80 the second byte can
// never follow E0, so each byte is replaced separately.
TEST(Utf8, ReplacesEachMaximalIllFormedPart) {
  const std::pair<std::string, std::u32string> cases[] = {
      {"\x80", U"\uFFFD"},
      {"a\xC3", U"a\uFFFD"},
      {"\xE2\x82"
       "a",
       U"\uFFFD"
       "a"},                                              // truncated three-byte sequence: one replacement
      {"\xF0\x9F\x98", U"\uFFFD"},                        // truncated at the end
      {"\xE0\x80\x80", U"\uFFFD\uFFFD\uFFFD"},            // overlong
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // surrogate
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
      {"\xC0\xAF", U"\uFFFD\uFFFD"},
      {"\xFF"
       "b",
       U"\uFFFD"
       "b"},
  };
  for (const auto& [bytes, expected] : cases) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    EXPECT_EQ(Utf8::Decode(bytes), expected);
    EXPECT_FALSE(Utf8::IsValid(bytes));
    EXPECT_EQ(Utf8::Sanitize(bytes), Utf8::Encode(expected));
    EXPECT_EQ(Utf8::Length(bytes), expected.size());
  }
  // A U+FFFD already encoded in the text is a valid character, so finding one does not prove the
  // input was broken.
  EXPECT_TRUE(Utf8::IsValid("ok \xEF\xBF\xBD Tiếng Việt"));
  EXPECT_EQ(Utf8::Sanitize("Tiếng Việt"), "Tiếng Việt");
}

}  // namespace
}  // namespace engine
