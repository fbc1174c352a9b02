#include <limits>

#include <gtest/gtest.h>

#include "game/data/utils/executors.h"
#include "game/data/utils/string_utils.h"
#include "platform/scene/routine.h"
#include "platform/scene/world.h"

namespace Games::Scripts::Utils {
namespace {

using Extension::StringUtils;

TEST(GameStringUtilsTest, FormatMoneyClimbsTheSuffixLadder) {
  struct Case {
    double value;
    const char* want;
  };
  const Case cases[] = {
      {999, "999"},
      {1000, "1.00K"},
      {1234, "1.23K"},
      {1000000, "1.00M"},
      {-1500, "-1.50K"},
      {12.5, "12.5"},
      {0.125, "0.13"},
      {-0.5, "-0.5"},
      {999999, "1000.00K"},
      // Ten divisions leave 1e33 a hair below 1000 No, which the two decimals round up.
      {1e33, "1000.00No"},
      {1e34, "10.00Dc"},
      {1e36, "1000.00Dc"},
      {std::numeric_limits<double>::quiet_NaN(), "0"},
      {std::numeric_limits<double>::infinity(), "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(StringUtils::FormatMoney(c.value), c.want) << c.value;
  EXPECT_EQ(StringUtils::FormatMoney(int64_t{2'500'000'000}), "2.50B");
  EXPECT_EQ(StringUtils::FormatMoney(150), "150");
  EXPECT_EQ(StringUtils::FormatMoney(1.5f), "1.5");
}

engine::Routine WaitFrames(int frames, int* done) {
  for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
  ++*done;
}

TEST(ExecutorsTest, OnlyRoutinesStartedWithAResultAreKeptAndStopped) {
  int done = 0;
  engine::RoutineHandle kept = Executors::RunCoroutineWithReturn(WaitFrames(3, &done));
  Executors::RunCoroutineWithoutReturn(WaitFrames(3, &done));
  engine::RoutineHandle other = Executors::Instance()->StartRoutine(WaitFrames(3, &done));
  ASSERT_EQ(Executors::Instance()->SavedCoroutines().size(), 1u);

  Executors::StopIEnumerator(other);
  EXPECT_TRUE(other.Running());
  Executors::StopIEnumerator(kept);
  EXPECT_FALSE(kept.Running());
  EXPECT_TRUE(Executors::Instance()->SavedCoroutines().empty());

  engine::RoutineHandle ended = Executors::RunCoroutineWithReturn(WaitFrames(0, &done));
  EXPECT_FALSE(ended.Running());
  EXPECT_EQ(Executors::Instance()->SavedCoroutines().size(), 1u);

  for (int i = 0; i < 5; ++i) engine::World::Tick(1 / 60.f);
  EXPECT_EQ(done, 3);
}

}  // namespace
}  // namespace Games::Scripts::Utils
