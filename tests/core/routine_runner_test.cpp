#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/coroutine_extension.h"
#include "core/coroutine_runner.h"
#include "platform/base/clock.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

using namespace Korvex::Core;
using engine::Object;
using engine::World;

namespace {
constexpr float kFrame = 0.1f;

engine::Routine CountFrames(int* frames) {
  for (;;) {
    co_await engine::NextFrame();
    ++*frames;
  }
}

class RunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MonoSingletonSession::BeginSession();
    World::RegisterScene("Next", [] { Object::Create("next scene"); });
  }
};
}  // namespace

TEST_F(RunnerTest, MakesOneRunnerThatSurvivesSceneLoads) {
  CoroutineRunner::StopAll();
  CoroutineRunner::StopIEnumerator(engine::RoutineHandle(7));
  EXPECT_FALSE(CoroutineRunner::IsInitialized());
  EXPECT_EQ(World::ObjectCount(), 0u);

  int frames = 0;
  engine::Routine spent = CountFrames(&frames);
  engine::Routine taken = std::move(spent);
  EXPECT_TRUE(CoroutineRunner::RunCoroutineWithReturn(std::move(spent)).Empty());  // nothing to run
  EXPECT_EQ(World::ObjectCount(), 0u);

  engine::RoutineHandle h = CoroutineRunner::RunCoroutineWithReturn(CountFrames(&frames));
  CoroutineRunner::RunCoroutineWithoutReturn(CountFrames(&frames));
  EXPECT_EQ(World::ObjectCount(), 1u);
  EXPECT_EQ(CoroutineRunner::Instance()->Owner().Name(), "Korvex.Core.CoroutineRunner (Singleton)");

  World::LoadScene("Next");
  World::Tick(kFrame);
  World::Tick(kFrame);
  EXPECT_EQ(frames, 4);
  EXPECT_TRUE(h.Running());

  CoroutineRunner::StopIEnumerator(h);
  World::Tick(kFrame);
  EXPECT_EQ(frames, 5);
  CoroutineRunner::StopAll();
  World::Tick(kFrame);
  EXPECT_EQ(frames, 5);
}

TEST_F(RunnerTest, NoRoutineIsStartedWhileQuitting) {
  World::NotifyQuit();
  int frames = 0;
  EXPECT_TRUE(CoroutineRunner::RunCoroutineWithReturn(CountFrames(&frames)).Empty());
  EXPECT_EQ(World::ObjectCount(), 0u);
}

TEST(CoroutineExtensionTest, WaitsCallBackOnceAndNotAfterTheirOwnerDies) {
  Object& host = Object::Create("host");
  auto& mono = host.Add<engine::Component>();
  Object& doomed = Object::Create("doomed");
  auto& gone = doomed.Add<engine::Component>();
  std::vector<std::string> calls;
  bool ready = false;

  CoroutineExtension::DelayFrame(mono, [&] { calls.push_back("frame"); });
  CoroutineExtension::Delay(mono, 0.5f, [&] { calls.push_back("0.5 a"); });
  CoroutineExtension::Delay(mono, 0.5f, [&] { calls.push_back("0.5 b"); });
  CoroutineExtension::WaitUntil(
      mono, [&] { return ready; }, [&] { calls.push_back("until"); });
  CoroutineExtension::Delay(gone, 0.2f, [&] { calls.push_back("never"); });
  CoroutineExtension::Delay(mono, 0.1f);  // no callback: nothing to call
  doomed.Destroy();

  World::Tick(kFrame);
  EXPECT_EQ(calls, std::vector<std::string>{"frame"});
  for (int i = 0; i < 4; ++i) World::Tick(kFrame);
  EXPECT_EQ(calls, (std::vector<std::string>{"frame", "0.5 a", "0.5 b"}));
  ready = true;
  World::Tick(kFrame);
  World::Tick(kFrame);
  EXPECT_EQ(calls, (std::vector<std::string>{"frame", "0.5 a", "0.5 b", "until"}));
  EXPECT_EQ(engine::Routines::ActiveCount(), 0u);
}

TEST(CoroutineExtensionTest, DelayUnscaledCountsRealTime) {
  engine::Clock::UseFixed(1'700'000'000);
  auto& mono = Object::Create("host").Add<engine::Component>();
  engine::Time::SetTimeScale(0);
  bool called = false;
  CoroutineExtension::DelayUnscaled(mono, 1, [&] { called = true; });
  for (int i = 0; i < 3; ++i) {
    engine::Clock::Advance(0.4);
    World::Tick(0);
  }
  EXPECT_TRUE(called);
}

namespace {
std::vector<std::string> order;
class EndOfFrameUser : public engine::Component {
 protected:
  void Update() override {
    order.push_back("update");
    CoroutineExtension::WaitEndOfFrame(*this, [] { order.push_back("end of frame"); });
  }
};
}  // namespace

TEST(CoroutineExtensionTest, WaitEndOfFrameCallsBackAfterTheSameFrameIsDrawn) {
  World::AddPhaseHook(engine::FramePhase::Draw, [] { order.push_back("draw"); });
  Object::Create("user").Add<EndOfFrameUser>();
  World::Tick(kFrame);
  EXPECT_EQ(order, (std::vector<std::string>{"update", "draw", "end of frame"}));
}
