// The framework helpers at the edges of their inputs: extreme integers, empty lists, counts past the list,
// digit runs too long for a number. Each row must give its answer without undefined behaviour, which the
// sanitizer build turns into a failure.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "core/convert_time_extension.h"
#include "core/enum_extension.h"
#include "core/game_utils.h"
#include "core/list_collection_extension.h"
#include "core/string_utils.h"
#include "platform/base/clock.h"
#include "platform/base/random.h"
#include "tests/core/logged_lines.h"

using namespace Korvex::Core;

namespace Bounds {
enum class Shade { Pale = 0, Dark = 1 };
// The macro has to stand in the enum's own namespace, where Boost.Describe looks for the
// description.
BOOST_DESCRIBE_ENUM(Shade, Pale, Dark)
}  // namespace Bounds

namespace {
using List = std::vector<int>;
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int64_t kLongMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kLongMin = std::numeric_limits<int64_t>::min();
const float kNan = std::numeric_limits<float>::quiet_NaN();

// A size above 1 means a number already follows the bracket, so the comma goes between items: {1,
// 2} gives "[1,2]" and an empty list "[]".
std::string Text(const List& list) {
  std::string out = "[";
  for (int v : list) out += (out.size() > 1 ? "," : "") + std::to_string(v);
  return out + "]";
}
// Keeps an absent result ("none") apart from an empty list ("[]"); the rows rely on that
// difference.
std::string Text(const std::optional<List>& list) { return list ? Text(*list) : "none"; }

// A row's answer, or "throws" for a range error.
std::string Answer(const std::function<std::string()>& body) {
  // Only a range error becomes an answer. Another kind of exception leaves this function and fails
  // the test.
  try {
    return body();
  } catch (const std::out_of_range&) {
    return "throws";
  }
}

struct Row {
  const char* what;
  // Held as a function so that the call under test runs inside Answer, where its exception can be
  // caught, and not while the table is built.
  std::function<std::string()> body;
  std::string expected;
};
}  // namespace

TEST(HelperBoundsTest, ListsAtTheirEdges) {
  const List five{1, 2, 3, 4, 5};
  const List none;
  const std::vector<Row> rows = {
      {"sum wraps past the top",
       [&] {
         // In 32 bits the two maxima wrap to -2, and adding 2 gives 0.
         return std::to_string(ListCollectionExtension::SumRange({kIntMax, kIntMax, 2}, 3));
       },
       "0"},
      {"sum wraps past the bottom",
       [&] {
         // One below the minimum wraps round to the maximum.
         return std::to_string(ListCollectionExtension::SumRange({kIntMin, -1}, 2));
       },
       std::to_string(kIntMax)},
      {"sum of a negative count",
       [&] { return std::to_string(ListCollectionExtension::SumRange(five, kIntMin)); }, "0"},
      {"split far past the end", [&] { return Text(ListCollectionExtension::Split(five, kIntMax, kIntMax)); },
       "none"},
      {"split with the lowest length", [&] { return Text(ListCollectionExtension::Split(five, 2, kIntMin)); },
       "[]"},
      {"split from a negative start", [&] { return Text(ListCollectionExtension::Split(five, -1, 1)); },
       "throws"},
      {"splice from the lowest offset",
       [&] {
         // Splice removes what it returns, so each splice row works on its own copy and leaves the
         // shared list whole.
         List l = five;
         return Text(ListCollectionExtension::Splice(l, kIntMin, 1));
       },
       "throws"},
      {"splice the highest count",
       [&] {
         List l = five;
         // Start plus count would pass the top of int here, so the range has to be rejected
         // without that sum overflowing.
         return Text(ListCollectionExtension::Splice(l, 1, kIntMax));
       },
       "throws"},
      {"splice a negative count",
       [&] {
         List l = five;
         // Splice refuses a negative count, whereas SumRange answers 0 and SpliceGetLast an empty
         // list.
         return Text(ListCollectionExtension::Splice(l, 0, -1));
       },
       "throws"},
      {"splice everything from the end",
       [&] {
         List l = five;
         // Offset -5 on five items means index 0, the lowest offset that is still valid.
         return Text(ListCollectionExtension::Splice(l, -5, 5));
       },
       "[1,2,3,4,5]"},
      {"last of the lowest count",
       [&] { return Text(ListCollectionExtension::SpliceGetLast(five, kIntMin)); }, "[]"},
      {"last of an empty list", [&] { return Text(ListCollectionExtension::SpliceGetLast(none, 3)); }, "[]"},
      {"a pick from an empty list", [&] { return std::to_string(ListCollectionExtension::GetRandom(none)); },
       "throws"},
      {"unique picks capped at the list",
       [&] { return std::to_string(ListCollectionExtension::GetRandomUniqueElements(five, kIntMax).size()); },
       "5"},
      {"unique picks of a negative count",
       [&] { return Text(ListCollectionExtension::GetRandomUniqueElements(five, -4)); }, "[]"},
      {"unique picks from an empty list",
       [&] { return Text(ListCollectionExtension::GetRandomUniqueElements(none, 4)); }, "[]"},
      {"picks without duplicates, lowest count",
       [&] { return Text(ListCollectionExtension::GetRandomListWithoutDuplicate(five, kIntMin)); }, "[]"},
      {"picks without duplicates, empty list",
       [&] { return Text(ListCollectionExtension::GetRandomListWithoutDuplicate(none, 2)); }, "none"},
      {"shuffle of an empty list",
       [&] {
         List l;
         ListCollectionExtension::Shuffle(l);
         return Text(l);
       },
       "[]"},
      {"a count of copies below zero",
       [&] {
         List l{1};
         // The count is the number of copies to append, not the final size, so a negative one
         // leaves the list as it was.
         ListCollectionExtension::SetCount(l, kIntMin, 9);
         return Text(l);
       },
       "[1]"},
  };
  LoggedLines log;
  // The expected answers hold for any draw; the seed only makes a failing run repeatable.
  engine::Random::Seed(5);
  // EXPECT lets the remaining rows run after a mismatch, and the row's text tells which one
  // failed.
  for (const Row& row : rows) EXPECT_EQ(Answer(row.body), row.expected) << row.what;
}

// Texts that cannot be read as a number in range fall back: ToEnum returns the given default, Dark
// (1), and CutNumberFromString leaves a 20-digit run uncoloured. The largest 64-bit value still
// fits, so it is shortened to billions and wrapped in the colour tag. Negative money is not
// shortened; it is written out with dots between the thousands.
TEST(HelperBoundsTest, EnumerationsAndTextsAtTheirEdges) {
  using Bounds::Shade;
  // Names both values, so GetRandom has nothing left to pick from and answers 0.
  const Shade both[] = {Shade::Pale, Shade::Dark};
  // Remaining time is the moment minus this clock. For the lowest long that difference would fall
  // below the 64-bit range, yet the answer must be "0s". For the highest, taking off 1000 seconds
  // still leaves 15 hours beside the days.
  engine::Clock::UseFixed(1000);
  // Division truncates toward zero, so each part of a negative span keeps its sign: the lowest
  // long is -153722867280912930 minutes and -8 seconds, hence "-08" after the colon. Values of
  // 1e300 are held at the largest 64-bit number, and NaN counts as zero in the time texts but is
  // printed as "NaN" for money. At the lowest width a break goes before every word, the first
  // included.
  const std::vector<Row> rows = {
      {"every value excluded", [&] { return std::to_string(int(EnumExtension::GetRandom<Shade>(both))); },
       "0"},
      {"a number too big for the type",
       [] { return std::to_string(int(EnumExtension::ToEnum<Shade>("99999999999", Shade::Dark))); }, "1"},
      {"a lone sign", [] { return std::to_string(int(EnumExtension::ToEnum<Shade>("+", Shade::Dark))); },
       "1"},
      {"a digit run too long for a number",
       [] { return StringUtils::CutNumberFromString("x 99999999999999999999 y", "red"); },
       "x 99999999999999999999 y"},
      {"the longest digit run that fits",
       [] { return StringUtils::CutNumberFromString("9223372036854775807", "red"); },
       "<color=red>9223372036.85B</color>"},
      {"the lowest money", [] { return StringUtils::FormatMoney(kLongMin); }, "-9.223.372.036.854.775.808"},
      {"the highest money", [] { return StringUtils::FormatMoney(kLongMax); }, "9223372036.85B"},
      {"money of NaN", [] { return StringUtils::FormatMoney(kNan); }, "NaN"},
      {"money below the lowest long", [] { return StringUtils::FormatMoney(-1e30f); },
       "-1.000.000.000.000.000.000.000.000.000.000"},
      {"offline time of NaN", [] { return StringUtils::FormatTimeOffline(kNan); }, "0 ngày trước"},
      {"offline time of a huge span", [] { return StringUtils::FormatTimeOffline(1e300); },
       "9223372036854775807 ngày trước"},
      {"minutes of the lowest long", [] { return StringUtils::ConvertSecondsToMinutesAndSeconds(kLongMin); },
       "-153722867280912930:-08"},
      {"clock text of the lowest long", [] { return StringUtils::ConvertSecondsToTimeFormat(kLongMin); },
       "-2562047788015215:-30:-08"},
      {"wrapping at the lowest width", [] { return StringUtils::ProcessStringLine("aa bb", kIntMin); },
       "<br>aa<br>bb"},
      {"wrapping at the highest width", [] { return StringUtils::ProcessStringLine("aa bb", kIntMax); },
       "aa bb"},
      {"time left until the lowest moment", [] { return ConvertTimeExtension::GetTimeRemaining(kLongMin); },
       "0s"},
      {"time left until the highest moment", [] { return ConvertTimeExtension::GetTimeRemaining(kLongMax); },
       "106751991167300d 15h"},
      {"a duration of NaN", [] { return ConvertTimeExtension::ToDurationString(kNan); }, "00:00"},
      {"a huge duration", [] { return ConvertTimeExtension::ToAbbreviatedString(1e300); },
       "106751991167300d 15h"},
      {"a span of the lowest long", [] { return GameUtils::ConvertTimeSpanStr(kLongMin); },
       "-106751991167300D -15:-30:-08"},
      {"a random text of negative length", [] { return GameUtils::RandomString(-3); }, ""},
  };
  for (const Row& row : rows) EXPECT_EQ(Answer(row.body), row.expected) << row.what;
  // The clock is shared by the whole process, so later tests would otherwise still read 1000.
  engine::Clock::UseSystem();
}
