/*
 * Schedule starts a waiting coroutine on the shared helper, which stops its routines when the
 * world quits.
 */
#include "sdk/timer_helper.h"

#include <utility>

#include "platform/scene/world.h"

namespace Korvex::SDK {

namespace {
// Parameters are taken by value so that the coroutine frame owns them across the wait.
engine::Routine WaitThenCall(double seconds, std::function<void()> callback) {
  co_await engine::WaitRealtime(seconds);
  if (callback) callback();
}
}  // namespace

void TimerHelper::Schedule(float seconds, std::function<void()> callback) {
  TimerHelper* helper = Instance();
  if (!helper) return;
  helper->StartRoutine(WaitThenCall(seconds, std::move(callback)));
}

void TimerHelper::Awake() {
  MonoSingleton<TimerHelper>::Awake();
  engine::Ref<TimerHelper> self(this);
  quitListener_ = engine::World::Quitting().Add(this, [self] {
    if (TimerHelper* helper = self.Get()) helper->StopAllRoutines();
  });
}

// The listener id saved in Awake takes the quit listener off again.
void TimerHelper::OnDestroy() { engine::World::Quitting().Remove(quitListener_); }

}  // namespace Korvex::SDK
