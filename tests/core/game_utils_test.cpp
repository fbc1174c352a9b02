#include <array>

#include "core/game_utils.h"
#include "core/local_storage_utils.h"
#include "platform/base/random.h"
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

}  // namespace
}  // namespace Korvex::Core::tests
