#include "platform/text/ascii_text.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AsciiText, TrimsAndTellsBlankByAsciiSpaceOnly) {
  struct Case {
    std::string_view text;
    std::string_view trimmed;
    bool blank;
  };
  const Case cases[] = {
      {"", "", true},
      {" \t\n\v\f\r", "", true},
      {"  pl_user_data \r\n", "pl_user_data", false},
      {"a b", "a b", false},
      // A no-break space (U+00A0) and a zero byte are not white space, so they stay.
      {"\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0", false},
      {std::string_view("\0 ", 2), std::string_view("\0", 1), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AsciiText::Trim(c.text), c.trimmed) << c.text;
    EXPECT_EQ(AsciiText::IsBlank(c.text), c.blank) << c.text;
  }
}

TEST(AsciiText, FoldsOnlyAsciiLetters) {
  EXPECT_EQ(AsciiText::Lower("AdMob_Rewarded-01 Z@["), "admob_rewarded-01 z@[");
  // The bytes of "TỔNG" outside ASCII are left as they are.
  EXPECT_EQ(AsciiText::Lower("T\xE1\xBB\x94NG"), "t\xE1\xBB\x94ng");
  EXPECT_TRUE(AsciiText::EqualsIgnoreCase("Arfifact", "ARFIFACT"));
  EXPECT_FALSE(AsciiText::EqualsIgnoreCase("Artifact", "Artifacts"));
  EXPECT_FALSE(AsciiText::EqualsIgnoreCase("[", "{"));  // 0x5B and 0x7B differ by the case bit only
  EXPECT_TRUE(AsciiText::EqualsIgnoreCase("", ""));
}

}  // namespace
}  // namespace engine
