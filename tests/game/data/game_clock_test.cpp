/*
 * Checks the game's clock, its two kinds of countdown and its time texts against exact values. The
 * clock tests run on a fixed engine clock that starts at 1'700'000'000 and moves only when told
 * to. Advancing it is not enough to change GameTime, since the new time comes through when ticked
 * frames add up to a whole second. Expire timers compare an end time with GameTime, while
 * play-time timers lose their remainder as frames pass.
 */
#include <gtest/gtest.h>

#include "game/data/time/expire_timer.h"
#include "game/data/time/game_time.h"
#include "game/data/time/play_time_timer.h"
#include "game/data/time/time_manager_vell.h"
#include "game/data/time/time_utility.h"
#include "platform/base/clock.h"
#include "platform/scene/world.h"

namespace Games::TimeCustom {
namespace {

class GameClockTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Clock::UseFixed(1'700'000'000.0); }
  // The engine clock is shared by the whole process, so the system clock is put back for whichever
  // test runs next.
  void TearDown() override { engine::Clock::UseSystem(); }
  // Frames of a quarter second, the longest frame the engine counts.
  static void Seconds(int n) {
    // Four quarter frames make a second, and binary floats hold 0.25 exactly, so the sums carry no
    // rounding error.
    for (int i = 0; i < n * 4; ++i) {
      engine::Clock::Advance(0.25);
      engine::World::Tick(0.25f);
    }
  }
};

struct Ticks {
  int count = 0;
  void OnTick() { ++count; }
};

TEST_F(GameClockTest, TheClockHoldsItsFirstReadingUntilATick) {
  EXPECT_EQ(GameTime::Now(), 1'700'000'000);
  engine::Clock::Advance(50);
  EXPECT_EQ(GameTime::Now(), 1'700'000'000);

  TimeManagerVell::Instance();
  Ticks ticks;
  TimeManagerVell::SubscribeSecondTick(&ticks, &Ticks::OnTick);
  // The same listener is subscribed twice, yet a tick must reach it once, as the count of 1 below
  // shows.
  TimeManagerVell::SubscribeSecondTick(&ticks, &Ticks::OnTick);
  engine::World::Tick(0.25f);
  engine::World::Tick(0.25f);
  engine::World::Tick(0.25f);
  EXPECT_EQ(ticks.count, 0);
  EXPECT_EQ(GameTime::Now(), 1'700'000'000);
  // The fourth frame completes 1.0 s. It raises the tick and lets GameTime take up the 50 s
  // advanced earlier; ticking alone does not move the engine clock, hence 050 and not 051.
  engine::World::Tick(0.25f);
  EXPECT_EQ(ticks.count, 1);
  EXPECT_EQ(GameTime::Now(), 1'700'000'050);

  TimeManagerVell::UnsubscribeSecondTick(&ticks, &Ticks::OnTick);
  Seconds(2);
  EXPECT_EQ(ticks.count, 1);
}

TEST_F(GameClockTest, ExpireTimersCountInWholeSecondsOfTheClock) {
  const int64_t now = GameTime::Now();
  ExpireTimer timer;
  EXPECT_TRUE(timer.IsExpired());
  EXPECT_EQ(timer.Remaining(), 0.0);

  timer.Start(0);
  EXPECT_TRUE(timer.IsExpired());
  EXPECT_EQ(timer.EndTime, now);
  // Parts of a second round up, so 0.1 ends a full second from now.
  timer.Start(0.1);
  EXPECT_EQ(timer.EndTime, now + 1);
  EXPECT_EQ(timer.Remaining(), 1.0);
  timer.Start(-5);
  EXPECT_TRUE(timer.IsExpired());

  // On an expired timer the added time counts from now; on a running one it moves the end further,
  // to now + 60.
  timer.AddTime(30);
  EXPECT_EQ(timer.EndTime, now + 30);
  timer.AddTime(30);
  EXPECT_EQ(timer.EndTime, now + 60);
  timer.AddTime(0);
  timer.AddTime(-4);
  EXPECT_EQ(timer.EndTime, now + 60);

  GameTime::SetNow(now + 60);
  EXPECT_TRUE(timer.IsExpired());
  timer.Stop();
  EXPECT_EQ(timer.EndTime, 0);

  CooldownTimer cooldown;
  EXPECT_TRUE(cooldown.IsReady());
  cooldown.Trigger(10);
  EXPECT_FALSE(cooldown.IsReady());
  // 1e300 does not fit an int64_t, so the conversion has to stop at the largest value.
  EXPECT_EQ(ExpireTimer::ToWholeSeconds(1e300), std::numeric_limits<int64_t>::max());
}

TEST_F(GameClockTest, APlayTimeTimerCountsDownOnlyWhileItRuns) {
  TimeManagerVell::Instance();
  PlayTimeTimer timer;
  timer.Start(2.5);
  EXPECT_TRUE(timer.IsRunning());
  Seconds(1);
  EXPECT_EQ(timer.Remaining(), 1.5);
  timer.Stop();
  Seconds(1);
  EXPECT_EQ(timer.Remaining(), 1.5);
  // Added time does not restart a stopped timer.
  timer.AddTime(1);
  EXPECT_FALSE(timer.IsRunning());
  timer.Start(timer.Remaining());
  Seconds(3);
  EXPECT_TRUE(timer.IsExpired());
  EXPECT_EQ(timer.RemainingSeconds, 0.0);
  EXPECT_FALSE(timer.IsRunning());
  timer.Start(0);
  EXPECT_FALSE(timer.IsRunning());
}

TEST(TimeUtilityTest, Formats) {
  struct Case {
    std::string (*format)(double);
    double seconds;
    const char* want;
  };
  // Part seconds round up before the split: 86399.5 becomes 86400 and so reads in days.
  const Case cases[] = {
      {TimeUtility::FormatMmSs, 60, "01:00"},
      {TimeUtility::FormatMmSs, 6000, "100:00"},
      {TimeUtility::FormatMmSs, -3, "00:00"},
      {TimeUtility::FormatMmSs, 59.2, "01:00"},
      {TimeUtility::FormatHhMmSs, 3661, "01:01:01"},
      {TimeUtility::FormatDaysHours, 90000, "1d 1h"},
      {TimeUtility::FormatCountdown, 3599, "59:59"},
      {TimeUtility::FormatCountdown, 3600, "01:00:00"},
      {TimeUtility::FormatCountdown, 86399.5, "1d 0h"},
      {TimeUtility::FormatCompactMinutesSeconds, 0, "0s"},
      {TimeUtility::FormatCompactMinutesSeconds, 59, "59s"},
      {TimeUtility::FormatCompactMinutesSeconds, 120, "2m"},
      {TimeUtility::FormatCompactMinutesSeconds, 61, "1m1s"},
      {TimeUtility::FormatHhMm, 3599, "00h:59m"},
      {TimeUtility::FormatHhMm, 37000, "10h:16m"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.format(c.seconds), c.want) << c.seconds;
  EXPECT_EQ(TimeUtility::ToNonNegativeWholeSeconds(59.2), 60);
}

}  // namespace
}  // namespace Games::TimeCustom
