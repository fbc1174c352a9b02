#include <chrono>
#include <cstdint>
#include <limits>

#include "core/game_time.h"
#include "core/local_storage_utils.h"
#include "core/time_utils.h"
#include "platform/base/clock.h"
#include "tests/core/core_test_fixture.h"

namespace Korvex::Core::tests {
namespace {

using namespace std::chrono;

sys_seconds At(year_month_day date, int hour = 12) { return sys_days(date) + hours(hour); }
int64_t Midnight(year_month_day date) { return sys_seconds(sys_days(date)).time_since_epoch().count(); }

struct Flags {
  bool day, week, month;
  bool operator==(const Flags&) const = default;
};
Flags Of(const GameTime& t) { return {t.IsFirstSessionInDay(), t.IsFirstLoginInWeek(), t.IsNewMonth()}; }

class LoginDaysTest : public CoreTest {};

TEST_F(LoginDaysTest, TheFirstCheckInEverSetsEveryFlagAndStoresTheDate) {
  engine::Clock::UseFixed(static_cast<double>(At(2024y / June / 5, 23).time_since_epoch().count()));
  TimeUtils::Initialize();
  const GameTime& t = TimeUtils::GameTime();
  EXPECT_TRUE(t.IsFirstSessionAllTime());
  EXPECT_EQ(Of(t), (Flags{true, true, true}));
  EXPECT_EQ(LocalStorageUtils::GetLong(GameTime::KEY_LAST_LOGIN), Midnight(2024y / June / 5));
  EXPECT_EQ(t.SecondsToNextDay(), 3600);
  engine::Clock::Advance(600.5);
  EXPECT_EQ(t.SecondsToNextDay(), 3000);
  EXPECT_EQ(t.CurrentTimestamp(), At(2024y / June / 5, 23).time_since_epoch().count() + 600);
  EXPECT_EQ(t.SecondsToNextWeek(), 3000 + 4 * 86400);  // Wednesday to Monday
  EXPECT_EQ(t.SecondsToNextMonth(), 3000 + 25 * 86400);
}

TEST_F(LoginDaysTest, LaterCheckInsCompareWithTheRecordedDate) {
  struct Case {
    year_month_day recorded;
    year_month_day now;
    Flags flags;
    bool stored;
  };
  const Case cases[] = {
      {2024y / June / 5, 2024y / June / 5, {false, false, false}, false},
      {2024y / June / 5, 2024y / June / 6, {true, false, false}, true},
      {2024y / June / 30, 2024y / July / 1, {true, true, true}, true},         // Sunday to Monday
      {2024y / December / 31, 2025y / January / 2, {true, true, true}, true},  // week 53 to week 1
      {2024y / June / 3, 2024y / June / 10, {true, true, false}, true},        // Monday to Monday
      {2024y / June / 5, 2024y / May / 30, {false, false, false}, false},      // the clock went back
  };
  for (const Case& c : cases) {
    LocalStorageUtils::SetLong(GameTime::KEY_LAST_LOGIN, Midnight(c.recorded));
    GameTime t;
    t.Init(At(c.now));
    EXPECT_FALSE(t.IsFirstSessionAllTime());
    EXPECT_EQ(Of(t), c.flags) << sys_days(c.now).time_since_epoch().count();
    EXPECT_EQ(LocalStorageUtils::GetLong(GameTime::KEY_LAST_LOGIN), Midnight(c.stored ? c.now : c.recorded));
  }
}

TEST_F(LoginDaysTest, DamagedDatesReadAsTheEpoch) {
  StorePlain(GameTime::KEY_LAST_LOGIN, "yesterday");
  GameTime t;
  t.Init(At(2024y / June / 5));
  EXPECT_EQ(Of(t), (Flags{true, true, true}));
  EXPECT_FALSE(t.IsFirstSessionAllTime());

  for (int64_t extreme : {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()}) {
    LocalStorageUtils::SetLong(GameTime::KEY_LAST_LOGIN, extreme);
    GameTime u;
    u.Init(At(2024y / June / 5));
    EXPECT_EQ(u.IsFirstSessionInDay(), extreme < 0);
  }
}

TEST(WeekNumberTest, FollowsTheFourDayRule) {
  EXPECT_EQ(GameTime::WeekNumber(2024y / January / 1), 1);     // a Monday
  EXPECT_EQ(GameTime::WeekNumber(2024y / December / 31), 53);  // late December keeps its year
  EXPECT_EQ(GameTime::WeekNumber(2025y / January / 2), 1);     // Thursday of a week with four 2025 days
  EXPECT_EQ(GameTime::WeekNumber(2021y / January / 1), 53);    // Friday: the last week of 2020
  EXPECT_EQ(GameTime::WeekNumber(2021y / January / 4), 1);
}

}  // namespace
}  // namespace Korvex::Core::tests
