/*
 * Follows the game speed boost from start to end, with its seconds taken from the real clock and
 * its state kept in local storage. TimeManager is made on first use and reads the stored state
 * then, so a test that needs saved values writes them before its first call. The fixture records
 * each speed and countdown event, and Seconds moves the clock and the frames together.
 */
#include <string>
#include <vector>

#include "core/local_storage_utils.h"
#include "core/time_manager.h"
#include "platform/base/clock.h"
#include "platform/scene/world.h"
#include "tests/core/core_test_fixture.h"

namespace Korvex::Core::tests {
namespace {

using engine::World;

class GameSpeedTest : public CoreTest {
 protected:
  void SetUp() override {
    // The base fixture comes first, so that storage already points at the test's own folder.
    CoreTest::SetUp();
    engine::Clock::UseFixed(1'700'000'000);
    MonoSingletonSession::BeginSession();
    TimeManager::OnGameSpeedChanged().Add([this] { speeds.push_back(TimeManager::GameSpeed()); });
    TimeManager::OnBoostCountdownChanged().Add([this](float left) { countdown.push_back(left); });
  }
  // One frame a real second.
  static void Seconds(int n) {
    for (int i = 0; i < n; ++i) {
      // The clock moves before the tick, so that the frame sees the new second.
      engine::Clock::Advance(1);
      World::Tick(0.25f);
    }
  }
  // The defaults, -1 here and true below, differ from the base state, so a key that was never
  // written shows up.
  static float StoredTime() { return LocalStorageUtils::GetFloat("TimeSpeedUp_Time", -1); }
  static bool StoredX2() { return LocalStorageUtils::GetBoolean("TimeSpeedUp_IsX2", true); }

  std::vector<float> speeds;
  std::vector<float> countdown;
};

TEST_F(GameSpeedTest, AFirstStartStoresTheBaseState) {
  EXPECT_EQ(TimeManager::GameSpeed(), 1);
  EXPECT_EQ(TimeManager::Instance()->Owner().Name(), "Korvex.Core.TimeManager (Singleton)");
  EXPECT_TRUE(speeds.empty());
  EXPECT_EQ(countdown, std::vector<float>{0});
  EXPECT_EQ(StoredTime(), 0);
  EXPECT_FALSE(StoredX2());

  // Differs from 1 by a single float step, too little to count as a change.
  TimeManager::SetGameSpeed(1.0000001f);
  EXPECT_TRUE(speeds.empty());
}

TEST_F(GameSpeedTest, ABoostCountsDownEachRealSecondAndEnds) {
  TimeManager::ActivateBoost();
  EXPECT_EQ(TimeManager::GameSpeed(), 2);
  // The 0 comes from the manager's start, the 1200 from the boost's default length in seconds.
  EXPECT_EQ(countdown, (std::vector<float>{0, 1200}));
  World::Tick(0.25f);  // frames alone do not count
  Seconds(2);
  EXPECT_EQ(countdown, (std::vector<float>{0, 1200, 1199, 1198}));
  EXPECT_EQ(StoredTime(), 1198);
  EXPECT_TRUE(StoredX2());

  Seconds(1198);
  EXPECT_EQ(TimeManager::GameSpeed(), 1);
  EXPECT_FALSE(TimeManager::IsBoostActive());
  EXPECT_EQ(speeds, (std::vector<float>{2, 1}));
  EXPECT_EQ(StoredTime(), 0);
}

TEST_F(GameSpeedTest, OtherMultipliersRunAtOneAndAHalf) {
  TimeManager::ActivateBoost(1.5f);
  EXPECT_EQ(speeds, std::vector<float>{1.5f});
  TimeManager::StopBoost();
  speeds.clear();
  TimeManager::ActivateBoost(3);
  // A multiplier of 3 is applied and reported first, then the speed settles at 1.5.
  EXPECT_EQ(speeds, (std::vector<float>{3, 1.5f}));
  EXPECT_EQ(TimeManager::GameSpeed(), 1.5f);
}

TEST_F(GameSpeedTest, ARestartResumesAStoredBoost) {
  LocalStorageUtils::SetFloat("TimeSpeedUp_Time", 300);
  LocalStorageUtils::SetBoolean("TimeSpeedUp_IsX2", true);
  EXPECT_EQ(TimeManager::GameSpeed(), 2);
  EXPECT_EQ(TimeManager::BoostTimeRemaining(), 300);
  Seconds(1);
  EXPECT_EQ(StoredTime(), 299);
}

TEST_F(GameSpeedTest, PauseKeepsTheSecondsAndResumeTheSpeed) {
  TimeManager::ActivateBoost();
  Seconds(10);
  TimeManager::PauseBoost();
  EXPECT_EQ(TimeManager::GameSpeed(), 1);
  Seconds(5);
  // The ten seconds before the pause count and the five during it do not: 1200 - 10 = 1190.
  EXPECT_EQ(TimeManager::BoostTimeRemaining(), 1190);
  TimeManager::ResumeBoost();
  EXPECT_EQ(TimeManager::GameSpeed(), 2);
  // Toggling during a boost ends it and stores 0, unlike a pause, which keeps the remaining
  // seconds.
  TimeManager::ToggleX2Speed();
  EXPECT_EQ(TimeManager::GameSpeed(), 1);
  EXPECT_EQ(StoredTime(), 0);
}

TEST_F(GameSpeedTest, WhileQuittingTheSpeedIsOneAndNothingIsMade) {
  World::NotifyQuit();
  TimeManager::ActivateBoost();
  EXPECT_EQ(TimeManager::GameSpeed(), 1);
  // Neither call above may create the manager's owner object once quitting has begun.
  EXPECT_EQ(World::ObjectCount(), 0u);
}

}  // namespace
}  // namespace Korvex::Core::tests
