/*
 * Tests the small helpers that the game shares: money and duration texts, dates, identifiers,
 * geometry, file listing, screenshots and the object that runs routines. Most are plain functions
 * compared with fixed results. The executor test ticks the world until its routines have ended,
 * and the screenshot test lends the graphics a device of its own and takes it back.
 */
#include <limits>

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "../../platform/render/fakes.h"
#include "game/data/utils/executors.h"
#include "game/data/utils/game_utils.h"
#include "game/data/utils/string_utils.h"
#include "platform/render/graphics.h"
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
  // Each suffix stands for one division by 1000, and it is chosen before rounding: 999999 becomes
  // 999.999 with K and then reads 1000.00K. Dc is the last suffix, so 1e36 stays at 1000.00Dc.
  // Values that are not finite read 0.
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
  // These calls pass an int64_t, an int and a float; 2'500'000'000 would not fit in 32 bits.
  EXPECT_EQ(StringUtils::FormatMoney(int64_t{2'500'000'000}), "2.50B");
  EXPECT_EQ(StringUtils::FormatMoney(150), "150");
  EXPECT_EQ(StringUtils::FormatMoney(1.5f), "1.5");
}

// Counts itself as done only after its last frame, so a routine stopped earlier leaves no trace in
// the counter. With 0 frames it ends without waiting once. The counter must outlive the routine.
engine::Routine WaitFrames(int frames, int* done) {
  for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
  ++*done;
}

TEST(ExecutorsTest, OnlyRoutinesStartedWithAResultAreKeptAndStopped) {
  int done = 0;
  engine::RoutineHandle kept = Executors::RunCoroutineWithReturn(WaitFrames(3, &done));
  Executors::RunCoroutineWithoutReturn(WaitFrames(3, &done));
  engine::RoutineHandle other = Executors::Instance()->StartRoutine(WaitFrames(3, &done));
  // Three routines are running, but just the one started with a result is in the list.
  ASSERT_EQ(Executors::Instance()->SavedCoroutines().size(), 1u);

  // A routine that is not in the list is left alone, even when its handle is passed in.
  Executors::StopIEnumerator(other);
  EXPECT_TRUE(other.Running());
  Executors::StopIEnumerator(kept);
  EXPECT_FALSE(kept.Running());
  EXPECT_TRUE(Executors::Instance()->SavedCoroutines().empty());

  engine::RoutineHandle ended = Executors::RunCoroutineWithReturn(WaitFrames(0, &done));
  EXPECT_FALSE(ended.Running());
  // A routine that ended while being started is still added, so the size of the list is not the
  // number of running routines.
  EXPECT_EQ(Executors::Instance()->SavedCoroutines().size(), 1u);

  for (int i = 0; i < 5; ++i) engine::World::Tick(1 / 60.f);
  // The three are the routine without a result, the one started directly and the one of 0 frames;
  // the stopped one never got to count.
  EXPECT_EQ(done, 3);
}

}  // namespace
}  // namespace Games::Scripts::Utils

namespace Games::Scripts::Utils::Extension {
namespace {

using namespace std::chrono;

TEST(GameUtilsTest, DurationTexts) {
  // These texts name two units at most and leave out a zero one: 3725 s is 1 h 2 min 5 s, and the
  // 5 s are dropped.
  EXPECT_EQ(GameUtils::GetSecondStr(120), "2 phút");
  EXPECT_EQ(GameUtils::GetSecondStr(125), "2 phút 5 giây");
  EXPECT_EQ(GameUtils::GetSecondStr(3725), "1 giờ 2 phút");
  EXPECT_EQ(GameUtils::GetSecondStr(0), "0 giây");
  // Without unit names the same form serves two scales: 2:5 is minutes and seconds, 1:2 is hours
  // and minutes.
  EXPECT_EQ(GameUtils::GetMin_Second(125), "2:5");
  EXPECT_EQ(GameUtils::GetMin_Second(3725), "1:2");
  EXPECT_EQ(GameUtils::GetMin_Second(120), "2 phút");
  EXPECT_EQ(GameUtils::GetMin_Second(7), "7 giây");
  EXPECT_EQ(GameUtils::GetMin_Second_HH_MM(3725), "1h:02m");
  EXPECT_EQ(GameUtils::GetMin_Second_HH_MM(125), "2m:05s");
  // 90061 is 86400 + 3600 + 60 + 1, so each unit must come out as 1.
  EXPECT_EQ(GameUtils::SecondsToDay(90061), "1d:1h:1m:1s");
  EXPECT_EQ(GameUtils::ConvertTimeSpanStr(90061), "1D 01:01:01");
  EXPECT_EQ(GameUtils::SecondsToArray(3725), (std::array<int, 3>{1, 2, 5}));
}

TEST(GameUtilsTest, Dates) {
  // 2026-12-30 is a Wednesday.
  const GameUtils::DateTime wednesday = sys_days(2026y / December / 30) + hours(10);
  // The result is strictly later: asking on a Wednesday for a Wednesday gives the one a week on.
  // The time of day, 10:00, is kept.
  EXPECT_EQ(GameUtils::Next(wednesday, Wednesday), wednesday + days(7));
  EXPECT_EQ(GameUtils::Next(wednesday, Friday), wednesday + days(2));
  EXPECT_EQ(GameUtils::Next(wednesday, Monday), wednesday + days(5));
  EXPECT_EQ(GameUtils::DateTimeToTimeStamp(GameUtils::UnixTimeStampToDateTime(1'700'000'000)), 1'700'000'000);
  // 2026 begins on a Thursday, so its first week holds 1 to 4 January.
  EXPECT_EQ(GameUtils::GetWeekOfYear(sys_days(2026y / January / 4)), 0);
  // 5 January 2026 is a Monday, which begins the next week; weeks are counted from 0.
  EXPECT_EQ(GameUtils::GetWeekOfYear(sys_days(2026y / January / 5)), 1);
  // The function takes no date, so only the weekday of its result can be fixed here.
  EXPECT_EQ(weekday(floor<days>(GameUtils::TimeEndWeek())), Sunday);
}

TEST(GameUtilsTest, IdentifiersAndNames) {
  const std::string id = GameUtils::CreateID();
  ASSERT_EQ(id.size(), 36u);
  // Covers the last dash and the eight zeros after it, which leaves four digits of the last group
  // open.
  EXPECT_EQ(id.substr(23, 9), "-00000000");
  for (size_t i : {8u, 13u, 18u}) EXPECT_EQ(id[i], '-');
  EXPECT_EQ(id.find_first_not_of("0123456789ABCDEF-"), std::string::npos);
  EXPECT_EQ(GameUtils::RandomString(12).find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"),
            std::string::npos);
  // The underscore separates the numbers, while a minus sign belongs to its number.
  EXPECT_EQ(GameUtils::ParseRoomName("3_-14_0"), (std::vector<int>{3, -14, 0}));
  EXPECT_THROW(GameUtils::ParseRoomName("room_2"), std::invalid_argument);
  const int values[] = {5, 1, 7, 2};
  // Index 2 holds 7, not 5, so the search is not for an equal value. With 8, which is above all
  // four values, the answer is -1.
  EXPECT_EQ(GameUtils::GetMaxIndexHasValue(values, 5), 2);
  EXPECT_EQ(GameUtils::GetMaxIndexHasValue(values, 8), -1);
}

TEST(GameUtilsTest, Geometry) {
  bool found = false;
  EXPECT_EQ(GameUtils::GetIntersectionPointCoordinates({0, 0}, {2, 2}, {0, 2}, {2, 0}, found),
            engine::Vec2(1, 1));
  EXPECT_TRUE(found);
  // The returned point is ignored, since parallel lines have none and the flag alone tells.
  GameUtils::GetIntersectionPointCoordinates({0, 0}, {1, 0}, {0, 1}, {1, 1}, found);
  EXPECT_FALSE(found);
  // Nearly parallel lines still cross.
  GameUtils::GetIntersectionPointCoordinates({0, 0}, {1, 0}, {0, 1}, {1, 1.000001f}, found);
  EXPECT_TRUE(found);
  // 3 units in 2 s and a 1-unit rise with no gravity: vx 1.5, vy 1.
  EXPECT_FLOAT_EQ(GameUtils::GetStartVo({0, 0, 0}, {3, 0, 0}, 0, 1, 2), std::sqrt(3.25f));
  const glm::quat yaw = GameUtils::ToRotationY({1, 0, 0}, {0, 0, 0});
  EXPECT_EQ(yaw.x, 0.0f);
  EXPECT_EQ(yaw.z, 0.0f);
  // A quarter turn about y has a y part of sin 45 degrees, the root of 0.5. The absolute value is
  // taken because a quaternion and its negative are the same rotation.
  EXPECT_NEAR(std::abs(yaw.y), std::sqrt(0.5f), 1e-6);
  // Equal points give no direction to turn to, so the result is the identity, written with w
  // first.
  EXPECT_EQ(GameUtils::ToRotationZ({1, 1, 1}, {1, 1, 1}), glm::quat(1, 0, 0, 0));
}

TEST(GameUtilsTest, FilesComeBeforeSubdirectoriesDepthFirst) {
  // The process id keeps test processes that run at the same time out of each other's folders.
  const auto root = std::filesystem::temp_directory_path() / ("bb-files-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "a/b");
  std::ofstream(root / "top.txt") << "x";
  std::ofstream(root / "a/mid.txt") << "x";
  std::ofstream(root / "a/b/low.txt") << "x";
  // Each level holds one file and at most one folder, so the expected order does not depend on how
  // the file system lists entries.
  const auto files = GameUtils::GetAllFiles(root);
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(files[0].filename(), "top.txt");
  EXPECT_EQ(files[1].filename(), "mid.txt");
  EXPECT_EQ(files[2].filename(), "low.txt");
  std::vector<std::filesystem::path> list;
  // For a missing folder this one leaves the list empty, while GetAllFiles throws.
  GameUtils::EnumerateFiles(root / "missing", list);
  EXPECT_TRUE(list.empty());
  EXPECT_THROW(GameUtils::GetAllFiles(root / "missing"), std::filesystem::filesystem_error);
  std::filesystem::remove_all(root);
}

// Like a window, it has pixels to give back only for a list drawn since the last present.
class WindowDevice : public engine::render::FakeDevice {
 public:
  void Submit(const engine::render::DrawList& list) override {
    FakeDevice::Submit(list);
    drawn = true;
  }
  void Present() override {
    FakeDevice::Present();
    drawn = false;
  }
  engine::render::Bitmap ReadPixels() override {
    if (!drawn) return {};
    return {Width(), Height(), std::vector<uint32_t>(static_cast<size_t>(Width()) * Height(), 0xFF00FF00u)};
  }
  bool drawn = false;
};

TEST(GameUtilsTest, ScreenShotDrawsTheFrameBeforeReadingIt) {
  EXPECT_TRUE(GameUtils::TakeScreenShot().Empty());
  WindowDevice device;
  engine::render::Graphics::SetDevice(&device);
  const engine::render::Bitmap shot = GameUtils::TakeScreenShot();
  // The device is a local, so it is taken out before the checks, where a failed ASSERT would leave
  // the test early.
  engine::render::Graphics::SetDevice(nullptr);
  EXPECT_EQ(shot.width, device.Width());
  EXPECT_EQ(shot.height, device.Height());
  ASSERT_FALSE(shot.pixels.empty());
  EXPECT_EQ(shot.pixels.front(), 0xFF00FF00u);
  // The shot must not present: that would show an extra frame and, on this device, leave no pixels
  // to read.
  EXPECT_EQ(device.presents, 0);
}

}  // namespace
}  // namespace Games::Scripts::Utils::Extension
