#include <array>
#include <chrono>
#include <cstdlib>
#include <ctime>

#include "core/game_utils.h"
#include "core/local_storage_utils.h"
#include "platform/base/random.h"
#include "platform/render/graphics.h"
#include "platform/text/regex.h"
#include "tests/core/core_test_fixture.h"

namespace Korvex::Core::tests {
namespace {

class GameUtilsTest : public CoreTest {};

TEST_F(GameUtilsTest, TheDeviceIdIsMadeOnceAndKept) {
  EXPECT_FALSE(LocalStorageUtils::HasKey("dv"));
  std::string id = GameUtils::GetDeviceId();
  EXPECT_TRUE(
      engine::Regex("^[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}$").IsMatch(id))
      << id;
  EXPECT_EQ(LocalStorageUtils::GetString("dv"), id);
  EXPECT_EQ(GameUtils::GetDeviceId(), id);
  EXPECT_NE(GameUtils::CreateID(), id);
}

TEST(GameUtilsPlainTest, SmallComputations) {
  engine::Random::Seed(3);
  std::string text = GameUtils::RandomString(40);
  EXPECT_TRUE(engine::Regex("^[A-Z0-9]{40}$").IsMatch(text)) << text;
  EXPECT_EQ(GameUtils::RandomString(0), "");

  std::array values{5, 1, 7, 2};
  EXPECT_EQ(GameUtils::GetMaxIndexHasValue<int>(values, 6), 2);
  EXPECT_EQ(GameUtils::GetMaxIndexHasValue<int>(values, 2), 3);
  EXPECT_EQ(GameUtils::GetMaxIndexHasValue<int>(values, 8), -1);

  bool found = false;
  engine::Vec2 at = GameUtils::GetIntersectionPointCoordinates({0, 0}, {2, 2}, {0, 2}, {2, 0}, found);
  EXPECT_TRUE(found);
  EXPECT_EQ(at, engine::Vec2(1, 1));
  at = GameUtils::GetIntersectionPointCoordinates({0, 0}, {1, 1}, {0, 1}, {1, 2}, found);
  EXPECT_FALSE(found);
  EXPECT_EQ(at, engine::Vec2(0, 0));

  EXPECT_EQ(GameUtils::ConvertTimeSpanStr(90061), "1D 01:01:01");
  EXPECT_EQ(GameUtils::GetSecondStr(3725), "1 giờ 2 phút");
  EXPECT_EQ(GameUtils::GetSecondStr(125), "2 phút 5 giây");
  EXPECT_EQ(GameUtils::GetSecondStr(5), "5 giây");
  EXPECT_TRUE(GameUtils::Approximately(1, 1.0000001f));
  EXPECT_FALSE(GameUtils::Approximately(1, 1.00001f));
}

TEST(GameUtilsPlainTest, DatesWeeksTurnsAndTheScreen) {
  using namespace std::chrono;
  // A fixed zone seven hours east of UTC, with no daylight saving.
  const char* zone = std::getenv("TZ");
  const std::string savedZone = zone ? zone : "";
  setenv("TZ", "ICT-7", 1);
  tzset();
  const int64_t midsummer = 1719792000;  // 2024-07-01 00:00:00 UTC
  EXPECT_EQ(GameUtils::UnixTimeStampToDateTime(midsummer), local_days(2024y / July / 1) + 7h);
  EXPECT_EQ(GameUtils::DateTimeToTimeStamp(local_days(2024y / July / 1) + 7h), midsummer);
  EXPECT_EQ(GameUtils::DateTimeToTimeStamp(sys_days(2024y / July / 1)), midsummer);
  for (int64_t t : {int64_t{0}, midsummer, int64_t{1735689599}})
    EXPECT_EQ(GameUtils::DateTimeToTimeStamp(GameUtils::UnixTimeStampToDateTime(t)), t);
  if (zone)
    setenv("TZ", savedZone.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();

  // 2026 begins on a Thursday: its first week runs to Sunday 4 January.
  EXPECT_EQ(GameUtils::GetWeekOfYear(2026y / January / 1), 0);
  EXPECT_EQ(GameUtils::GetWeekOfYear(2026y / January / 4), 0);
  EXPECT_EQ(GameUtils::GetWeekOfYear(2026y / January / 5), 1);
  EXPECT_EQ(GameUtils::GetWeekOfYear(2024y / January / 8), 1);  // 2024 begins on a Monday
  EXPECT_EQ(GameUtils::GetWeekOfYear(2024y / December / 31), 52);

  // Forward (+z) turned about +y to point from `to` toward `from`; yaws fold into 0..360.
  EXPECT_EQ(GameUtils::ToRotationY({2, 0, 2}, {2, 0, 2}), glm::quat(1, 0, 0, 0));
  const glm::quat east = GameUtils::ToRotationY({1, 5, 0}, {0, 0, 0});
  const engine::Vec3 facing = east * engine::Vec3(0, 0, 1);
  EXPECT_NEAR(facing.x, 1, 1e-5);
  EXPECT_NEAR(facing.z, 0, 1e-5);
  EXPECT_NEAR(glm::degrees(glm::angle(GameUtils::ToRotationY({-1, 0, 0}, {0, 0, 0}))), 270, 1e-3);

  EXPECT_EQ(GameUtils::GetVersion(), "1.0.0");
  EXPECT_FALSE(GameUtils::GetBundleId().empty());

  // Without a window nothing can be read: an opaque black picture at the screen's size.
  engine::render::Graphics::SetHeadlessScreenSize(4, 3);
  const engine::render::Bitmap shot = GameUtils::TakeScreenShot();
  EXPECT_EQ(shot.width, 4);
  EXPECT_EQ(shot.height, 3);
  EXPECT_EQ(shot.pixels, std::vector<uint32_t>(12, 0xFF000000u));
}

}  // namespace
}  // namespace Korvex::Core::tests
