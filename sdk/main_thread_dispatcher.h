// The one hand-off point from other threads to the main thread: any thread queues a callback, and the main
// thread runs the queued callbacks when the queue is pumped, each frame by its runner object and again by
// the ad manager. The lock is held only for an append or a swap of the two lists, never while callbacks
// run, so a callback may queue another, which then runs at the next pump. A callback that throws is logged
// and the others still run. From the quit notification on, queued callbacks are dropped and new ones
// refused, so none reaches an object being torn down.
#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace Korvex::SDK {

class MainThreadDispatcher {
 public:
  static constexpr const char* RunnerName = "[Korvex] MainThreadDispatcher";

  // Any thread. A missing callback is ignored.
  static void Enqueue(std::function<void()> action);
  // Main thread: runs every callback queued before the call.
  static void ProcessQueue();
  // Once per process, at the start of the first scene's build, before any of its objects is set up:
  // empties the queue and makes the pumping object, which survives scene loads. Later calls do nothing.
  static void InstallRunner();
  static bool IsRunnerInstalled();
  // Callbacks waiting for a pump.
  static size_t Pending();

  class Runner : public engine::Component {
   protected:
    void Update() override { ProcessQueue(); }
  };
};

}  // namespace Korvex::SDK
