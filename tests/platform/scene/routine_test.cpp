/*
 * Checks how coroutines started on a component run, wait, stop and fail. StartRoutine runs a
 * routine straight away up to its first wait and then returns a handle, and World::Tick resumes it
 * from there. The routines write to a shared list of steps or raise a counter, and the tests
 * compare these with what the handles and the count of active routines say.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/scene/world.h"

using namespace engine;

namespace {
constexpr float kFrame = 1 / 60.f;
std::vector<std::string> steps;

class Runner : public Component {
 public:
  RoutineHandle parent;
  RoutineHandle child;

  Routine Child(bool stopParent) {
    steps.push_back("child begins");
    // Without this wait, parent would still be empty when Stop is called on it, because the handle
    // is stored after StartRoutine returns.
    co_await NextFrame();
    if (stopParent) parent.Stop();
    child.Stop();  // and itself
    steps.push_back("child runs on to its next wait");
    co_await NextFrame();
    steps.push_back("child never resumes");
  }
  Routine Parent(bool stopParent) {
    steps.push_back("parent begins");
    // The awaited child begins at once, within the same StartRoutine call, and the parent goes on
    // only when the child has ended.
    co_await Child(stopParent);
    steps.push_back("parent continues");
  }
  Routine Quick() {
    steps.push_back("quick");
    co_return;
  }
  Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("routine failed");
  }
  // The counter goes up before the wait, so it reads 1 as soon as the routine starts. n must
  // outlive the routine.
  Routine Counter(int* n) {
    for (;;) {
      ++*n;
      co_await Wait(0.5);
    }
  }
};
}  // namespace

TEST(Routine, StopsItselfAndItsParent) {
  Runner& r = Object::Create("runner").Add<Runner>();
  // The handle is stored only after the routine reached its first wait.
  r.parent = r.StartRoutine(r.Parent(true));
  EXPECT_EQ(steps, (std::vector<std::string>{"parent begins", "child begins"}));
  // More ticks than the routine has waits, so a step that wrongly ran later would show up as the
  // last one.
  for (int i = 0; i < 5; ++i) World::Tick(kFrame);
  EXPECT_EQ(steps.back(), "child runs on to its next wait");
  EXPECT_FALSE(r.parent.Running());
  EXPECT_EQ(Routines::ActiveCount(), 0u);
}

TEST(Routine, ParentGoesOnWhenItsChildIsStopped) {
  Runner& r = Object::Create("runner").Add<Runner>();
  r.parent = r.StartRoutine(r.Parent(false));
  for (int i = 0; i < 5; ++i) World::Tick(kFrame);
  EXPECT_EQ(steps.back(), "parent continues");
  EXPECT_FALSE(r.parent.Running());
}

TEST(Routine, MayFinishBeforeItsHandleIsStored) {
  Runner& r = Object::Create("runner").Add<Runner>();
  RoutineHandle h = r.StartRoutine(r.Quick());
  EXPECT_FALSE(h.Running());
  // A finished routine leaves a handle that is not running but not empty either. An empty handle
  // means that nothing was started, as on an inactive object.
  EXPECT_FALSE(h.Empty());
  EXPECT_EQ(steps, std::vector<std::string>{"quick"});
}

TEST(Routine, DiesWithItsOwnerAndDoesNotStartOnAnInactiveOne) {
  Object& o = Object::Create("runner");
  Runner& r = o.Add<Runner>();
  int n = 0;
  RoutineHandle h = r.StartRoutine(r.Counter(&n));
  EXPECT_EQ(n, 1);
  // 31 frames are about 0.517 s: past the first wait of 0.5 s and well short of the second, which
  // ends near 1 s.
  for (int i = 0; i < 31; ++i) World::Tick(kFrame);
  EXPECT_EQ(n, 2);  // 0.5 s of frames
  // Switching the object off ends the routine and does not pause it, so a new one is started after
  // switching it on again.
  o.SetActive(false);
  EXPECT_FALSE(h.Running());
  EXPECT_TRUE(r.StartRoutine(r.Counter(&n)).Empty());
  o.SetActive(true);
  h = r.StartRoutine(r.Counter(&n));
  World::DestroyImmediate(o);
  EXPECT_FALSE(h.Running());
  EXPECT_EQ(Routines::ActiveCount(), 0u);
}

TEST(Routine, AnExceptionEndsThatRoutineAloneAndIsLogged) {
  Runner& r = Object::Create("runner").Add<Runner>();
  int n = 0;
  Log::ResetErrorCount();
  // Keeps the expected error out of the test output. The error count goes up all the same.
  Log::SetSink([](LogKind, std::string_view) {});
  RoutineHandle bad = r.StartRoutine(r.Throws());
  RoutineHandle good = r.StartRoutine(r.Counter(&n));
  World::Tick(kFrame);
  World::Tick(kFrame);
  Log::SetSink({});
  EXPECT_FALSE(bad.Running());
  EXPECT_TRUE(good.Running());
  EXPECT_EQ(Log::ErrorCount(), 1);
}
