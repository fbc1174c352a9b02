/*
 * Checks the main-thread queue and the real-time timer built for the ads code. The first tests
 * pump the queue by hand with ProcessQueue, so they decide exactly when a callback may run; the
 * later ones let world frames do it, through the installed runner or the timer helper. Callbacks
 * change local counters by reference, and the tests compare those counters before and after a
 * pump, a scene load or a quit.
 */
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "sdk/main_thread_dispatcher.h"
#include "sdk/timer_helper.h"
#include "tests/sdk/ads_fixture.h"

using namespace Korvex::SDK;
using Korvex::SDK::tests::AdsTest;

class DispatcherTest : public AdsTest {};

TEST_F(DispatcherTest, CallbacksRunAtTheNextPumpInOrderAndAThrowStopsNoOther) {
  std::vector<std::string> ran;
  MainThreadDispatcher::Enqueue([&] {
    ran.push_back("first");
    MainThreadDispatcher::Enqueue([&] { ran.push_back("queued by first"); });
  });
  MainThreadDispatcher::Enqueue([] { throw std::runtime_error("broken callback"); });
  // An empty callback is accepted and leaves no trace: the single error logged below belongs to
  // the throw.
  MainThreadDispatcher::Enqueue({});
  MainThreadDispatcher::Enqueue([&] { ran.push_back("third"); });

  MainThreadDispatcher::ProcessQueue();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "third"}));
  const auto errors = Logged(engine::LogKind::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("[Korvex] MainThreadDispatcher: ", 0), 0u) << errors[0];
  EXPECT_NE(errors[0].find("broken callback"), std::string::npos);

  MainThreadDispatcher::ProcessQueue();
  EXPECT_EQ(ran.back(), "queued by first");
  MainThreadDispatcher::ProcessQueue();
  EXPECT_EQ(ran.size(), 3u);
  EXPECT_EQ(Logged(engine::LogKind::Error).size(), 1u);
}

TEST_F(DispatcherTest, CallbacksQueuedOnOtherThreadsRunOnTheMainThreadEachOnce) {
  const std::thread::id main = std::this_thread::get_id();
  std::atomic<int> offMain{0};
  int ran = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 250; ++i)
        MainThreadDispatcher::Enqueue([&] {
          // A plain int is enough for `ran` because callbacks run on the pumping thread; `offMain`
          // is atomic because it would be raised from other threads if that rule broke.
          if (std::this_thread::get_id() != main) ++offMain;
          ++ran;
        });
    });
  // Pumps run while the threads still queue.
  while (ran < 1000) MainThreadDispatcher::ProcessQueue();
  // The loop above ends once 4 x 250 = 1000 callbacks have run. The extra pump after the join
  // would expose one that ran twice.
  for (std::thread& thread : threads) thread.join();
  MainThreadDispatcher::ProcessQueue();
  EXPECT_EQ(ran, 1000);
  EXPECT_EQ(offMain.load(), 0);
}

TEST_F(DispatcherTest, TheRunnerDiscardsEarlierCallbacksPumpsEachFrameAndOutlivesSceneLoads) {
  engine::World::RegisterScene("Next", [] { engine::Object::Create("next"); });
  int early = 0, late = 0;
  MainThreadDispatcher::Enqueue([&] { ++early; });
  // Installing drops what was queued before, so `early` stays 0. The second call must not add
  // another runner, which the root count of 1 confirms.
  MainThreadDispatcher::InstallRunner();
  MainThreadDispatcher::InstallRunner();
  engine::World::LoadScene("Next");
  Frames(1);
  MainThreadDispatcher::Enqueue([&] { ++late; });
  Frames(1);
  EXPECT_EQ(early, 0);
  EXPECT_EQ(late, 1);
  EXPECT_EQ(engine::World::PersistentScene().Roots().size(), 1u);
  EXPECT_EQ(engine::World::PersistentScene().Roots()[0]->Name(), "[Korvex] MainThreadDispatcher");

  // From the quit notification on, nothing queued runs.
  MainThreadDispatcher::Enqueue([&] { ++late; });
  engine::World::NotifyQuit();
  MainThreadDispatcher::Enqueue([&] { ++late; });
  Frames(2);
  EXPECT_EQ(late, 1);
}

TEST_F(DispatcherTest, AScheduledCallbackRunsOnceAfterItsRealTimeEvenWithTimeStopped) {
  engine::Time::SetTimeScale(0);
  int calls = 0;
  TimerHelper::Schedule(2, [&] { ++calls; });
  TimerHelper::Schedule(2, {});
  RunFor(1.9);
  EXPECT_EQ(calls, 0);
  RunFor(0.2);
  EXPECT_EQ(calls, 1);
  RunFor(5);
  EXPECT_EQ(calls, 1);
  // The scale is set through a static call and the fixture's teardown does not restore it, so the
  // test does.
  engine::Time::SetTimeScale(1);
}

TEST_F(DispatcherTest, AWaitEndsWithoutItsCallbackWhenItsSceneUnloadsOrTheGameQuits) {
  engine::World::RegisterScene("Next", [] {});
  int calls = 0;
  TimerHelper::Schedule(1, [&] { ++calls; });
  engine::World::LoadScene("Next");
  RunFor(2);
  EXPECT_EQ(calls, 0);

  // A new helper comes with the next schedule; the quit drops its wait.
  TimerHelper::Schedule(1, [&] { ++calls; });
  RunFor(0.5);
  // Half of the 1 s wait has passed here; the further second would complete it if the quit had not
  // dropped it.
  engine::World::NotifyQuit();
  RunFor(1);
  EXPECT_EQ(calls, 0);
}
