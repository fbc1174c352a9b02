/*
 * Checks that Regex treats UTF-8 text as characters while reporting match positions in bytes.
 * Searching, whole matches, groups and both kinds of replacement are covered, then the errors for
 * bad patterns and the handling of ill-formed text.
 */
#include "platform/text/regex.h"

#include <gtest/gtest.h>

#include "platform/text/utf8.h"

namespace engine {
namespace {

TEST(Regex, CountsVietnameseLettersAsSingleCharacters) {
  const Regex username(
      "^[a-z0-9_ "
      "A-"
      "ZàÀảẢãÃáÁạẠăĂằẰẳẲẵẴắẮặẶâÂầẦẩẨẫẪấẤậẬđĐèÈẻẺẽẼéÉẹẸêÊềỀểỂễỄếẾệỆìÌỉỈĩĨíÍịỊòÒỏỎõÕóÓọỌôÔồỒổỔỗỖốỐộỘơƠờỜởỞỡỠớỚợ"
      "Ợ"
      "ùÙủỦũŨúÚụỤưƯừỪửỬữỮứỨựỰỳỲỷỶỹỸýÝỵỴ]+$");
  EXPECT_TRUE(username.IsMatch("Nguyễn Văn Trường"));
  EXPECT_TRUE(username.IsMatch("player_01"));
  EXPECT_FALSE(username.IsMatch("user@mail"));
  // Without character semantics the class would take the bytes of "€" one by one.
  EXPECT_FALSE(username.IsMatch("a€"));

  EXPECT_TRUE(Regex("^.{6}$").IsMatch("Trường"));
  // \w takes accented letters, while the explicit A-Za-z class below does not.
  EXPECT_TRUE(Regex("^\\w+$").IsMatch("Trường"));
  EXPECT_TRUE(Regex("^[A-Za-z0-9_]+$").MatchesWhole("Hero_7"));
  EXPECT_FALSE(Regex("^[A-Za-z0-9_]+$").IsMatch("Hérô"));
}

TEST(Regex, SearchesAndMatchesWhole) {
  const Regex digits("\\d+");
  EXPECT_TRUE(digits.IsMatch("lv 12"));
  EXPECT_FALSE(digits.MatchesWhole("lv 12"));
  EXPECT_TRUE(digits.MatchesWhole("12"));

  const std::string text = "Tầng 12, 345";
  const std::optional<RegexMatch> first = digits.Search(text);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->Value(), "12");
  // The position is a byte offset: ầ takes three bytes, so the match starts at byte 7 with five
  // characters before it.
  EXPECT_EQ(Utf8::Length(std::string_view(text).substr(0, first->position)), 5u);
  // Adding the length of the value resumes just after the first match, at byte 9, so 12 is not
  // found again.
  const std::optional<RegexMatch> second = digits.Search(text, first->position + first->Value().size());
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(second->Value(), "345");

  const std::optional<RegexMatch> groups = Regex("(\\w+)@(x)?(\\w+)").Search("mail me@host");
  ASSERT_TRUE(groups.has_value());
  EXPECT_EQ(groups->Group(1), "me");
  // The optional group took no part in the match and reads as empty, without shifting the number
  // of the next group.
  EXPECT_EQ(groups->Group(2), "");
  EXPECT_EQ(groups->Group(3), "host");

  const Regex edgeSpace("^\\s|\\s$");
  EXPECT_TRUE(edgeSpace.IsMatch(" name"));
  EXPECT_TRUE(edgeSpace.IsMatch("name\t"));
  EXPECT_FALSE(edgeSpace.IsMatch("na me"));
}

TEST(Regex, Replaces) {
  const Regex digits("\\d+");
  EXPECT_EQ(digits.Replace("giá 12500 và 7", "#"), "giá # và #");
  EXPECT_EQ(Regex("(\\w+)=(\\w+)").Replace("a=b, ẩ=ờ", "$2=${1}$$"), "b=a$, ờ=ẩ$");
  EXPECT_EQ(
      digits.Replace("x 5 y 12", [](const RegexMatch& m) { return "<" + std::string(m.Value()) + ">"; }),
      "x <5> y <12>");
  // Empty matches fall between characters, never inside one.
  EXPECT_EQ(Regex("x*").Replace("aờb", "-"), "-a-ờ-b-");
  EXPECT_EQ(Regex("x*").Replace("aờb", [](const RegexMatch&) { return std::string("-"); }), "-a-ờ-b-");
  // The empty match at the end still counts although it directly follows bb, which gives the last
  // pair of brackets.
  EXPECT_EQ(
      Regex("b*").Replace("abb", [](const RegexMatch& m) { return "[" + std::string(m.Value()) + "]"; }),
      "[]a[bb][]");
  // The pattern has no group 7, and the replacement throws instead of inserting nothing.
  EXPECT_THROW(digits.Replace("1", "$7"), RegexError);
}

TEST(Regex, ReportsBadPatternsAndIgnoresBrokenText) {
  try {
    Regex bad("ờ(a");
    FAIL() << "a bad pattern compiled";
  } catch (const RegexError& e) {
    // The error offset counts characters: the pattern has three, but takes five bytes.
    EXPECT_NE(std::string(e.what()).find("at character 3"), std::string::npos) << e.what();
  }
  EXPECT_THROW(Regex("[z-a]"), RegexError);
  EXPECT_THROW(Regex("\xC3("), RegexError);

  const Regex any(".");
  // Ill-formed text matches nothing, not even at its valid first letter, and Replace returns it
  // unchanged.
  EXPECT_FALSE(any.IsMatch("a\xC3"));
  EXPECT_EQ(any.Replace("a\xC3", "x"), "a\xC3");
  // The nested repeats can split the run of letters in exponentially many ways before failing, so
  // the search ends in an error instead of reporting no match.
  EXPECT_THROW(Regex("(a+)+$").IsMatch(std::string(40, 'a') + "b"), RegexError);
}

}  // namespace
}  // namespace engine
