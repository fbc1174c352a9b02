/*
 * Pins the exact output of the text and time helpers by comparing literal inputs with expected
 * strings. The cases sit close to the limits where a format changes its unit, rounds or truncates.
 * The last test replaces the clock with a fixed time, so that the results which depend on the
 * current time can be compared exactly.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/convert_time_extension.h"
#include "core/string_utils.h"
#include "platform/base/clock.h"

using namespace Korvex::Core;

TEST(StringUtilsTest, MoneyTexts) {
  struct Case {
    std::string got;
    std::string expected;
  };
  // Dots group thousands in full numbers but mark decimals in shortened ones. By default 1234567
  // is written in full; with 1000 as second argument, 2345678 becomes 2.345678 million and rounds
  // to 2.35M. Within a sentence each number is formatted separately, and the 24-digit one, too
  // large for 64 bits, stays as it was.
  for (auto& [got, expected] : {
           Case{StringUtils::FormatMoney(1234567), "1.234.567"},
           Case{StringUtils::FormatMoney(int64_t{-1234}), "-1.234"},
           Case{StringUtils::FormatMoney(1'000'000'000), "1.00B"},
           Case{StringUtils::FormatMoney(2'345'678, 1000), "2.35M"},
           Case{StringUtils::FormatMoney(1234.5f), "1.235"},  // half away from zero
           Case{StringUtils::FormatMoney(2.5e9f), "2.50B"},
           Case{StringUtils::FormatMoneyK(999), "999"},
           Case{StringUtils::FormatMoneyK(999.5), "999.5"},
           Case{StringUtils::FormatMoneyK(12500), "12.50K"},
           Case{StringUtils::CutNumberFromString("Win 12500 or 1234!", "#FF0"),
                "Win <color=#FF0>12.50K</color> or <color=#FF0>1.234</color>!"},
           Case{StringUtils::CutNumberFromString("id 123456789012345678901234", "red"),
                "id 123456789012345678901234"},
       })
    EXPECT_EQ(got, expected);
}

TEST(StringUtilsTest, TimeAndRichTexts) {
  // 3725 seconds are 62 minutes and 5 seconds. This form lets minutes pass 59, while the next one
  // splits off the hour.
  EXPECT_EQ(StringUtils::ConvertSecondsToMinutesAndSeconds(3725), "62:05");
  EXPECT_EQ(StringUtils::ConvertSecondsToTimeFormat(3725), "01:02:05");
  // Partial units are dropped, not rounded: 59.9 gives 59 seconds, 3599 gives 59 minutes, and
  // 90000 seconds, a little over 86400, give one day.
  EXPECT_EQ(StringUtils::FormatTimeOffline(59.9), "59 giây trước");
  EXPECT_EQ(StringUtils::FormatTimeOffline(3599), "59 phút trước");
  EXPECT_EQ(StringUtils::FormatTimeOffline(7200), "2 giờ trước");
  EXPECT_EQ(StringUtils::FormatTimeOffline(90000), "1 ngày trước");
  EXPECT_EQ(StringUtils::ToBold("x"), "<b>x</b>");
  // A channel of 0.5 is 127.5 out of 255 and rounds up to 80 in hex; alpha is written as the last
  // pair.
  EXPECT_EQ(StringUtils::ToColor("50", engine::Color(1, 0.5f, 0, 1)), "<color=#FF8000FF>50</color>");
  EXPECT_EQ(StringUtils::ProcessStringLine("aa bb cc", 5), "aa bb<br>cc");
  // A word longer than the limit is kept whole on its own line, and the break before it appears
  // even at the start of the text.
  EXPECT_EQ(StringUtils::ProcessStringLine("toolongword x", 5), "<br>toolongword<br>x");
  EXPECT_EQ(StringUtils::ProcessStringLine("", 5), "");
}

TEST(StringUtilsTest, NicknameCheck) {
  struct Case {
    const char* name;
    const char* message;
  };
  // An empty message means the name is accepted. The forbidden words match in any letter case and
  // inside longer words, while inner spaces, digits and underscores are allowed. Length is counted
  // in letters, since accented ones take several bytes.
  for (auto [name, message] : {
           Case{"abcd", "Tên đăng ký phải có ít nhất 5 ký tự"},
           Case{"abcdefghijklmnopqrstu", "Tên đăng ký không nhiều hơn 20 ký tự"},
           Case{" abcde", "Tên không được chứa khoảng trống ở đầu hoặc cuối"},
           Case{"abc@de", "Tên không được chứa ký tự đặc biệt"},
           Case{"TheAdminX", "Tên đăng ký sử dụng từ ngữ không hợp lệ"},
           Case{"Model_1", "Tên đăng ký sử dụng từ ngữ không hợp lệ"},  // holds "mod"
           Case{"Nguyễn Văn Anh", ""}, Case{"Đặng_99", ""},
           Case{"ĐặngĐặngĐặngĐặngĐặn", ""},  // 20 letters, more than 20 bytes
       })
    EXPECT_EQ(StringUtils::CheckAvailableUserName(name), message) << name;
}

TEST(ConvertTimeExtensionTest, DurationsAndTheClock) {
  // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second; only the two largest units are
  // written.
  EXPECT_EQ(ConvertTimeExtension::ToAbbreviatedString(90061), "1d 1h");
  EXPECT_EQ(ConvertTimeExtension::ToAbbreviatedString(3660), "1h 1m");
  EXPECT_EQ(ConvertTimeExtension::ToReadableTime(61), "1m 1s");
  EXPECT_EQ(ConvertTimeExtension::ToAbbreviatedString(59), "59s");
  EXPECT_EQ(ConvertTimeExtension::ToDurationString(3599), "59:59");
  EXPECT_EQ(ConvertTimeExtension::ToTimerFormat(3600), "01:00:00");
  // Hours are not carried into days, so 90000 seconds stay 25 hours.
  EXPECT_EQ(ConvertTimeExtension::ToDurationString(90000), "25:00:00");

  // The fraction .75 shows that the current timestamp is cut down to the whole second, not rounded
  // up.
  engine::Clock::UseFixed(1'700'000'000.75);
  EXPECT_EQ(ConvertTimeExtension::CurrentUnixTimestamp(), 1'700'000'000);
  // A time equal to now already counts as expired; one second later does not.
  EXPECT_TRUE(ConvertTimeExtension::IsExpired(1'700'000'000));
  EXPECT_FALSE(ConvertTimeExtension::IsExpired(1'700'000'001));
  EXPECT_EQ(ConvertTimeExtension::GetTimeRemaining(1'699'999'000), "0s");
  EXPECT_EQ(ConvertTimeExtension::GetTimeRemaining(1'700'000'125), "2m 5s");
  auto date = ConvertTimeExtension::ToDateTime(1'700'000'000);
  EXPECT_EQ(ConvertTimeExtension::ToUnixTimestamp(date + std::chrono::milliseconds(900)), 1'700'000'000);
}
