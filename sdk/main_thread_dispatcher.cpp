#include "sdk/main_thread_dispatcher.h"

#include <exception>
#include <mutex>
#include <typeinfo>
#include <vector>

#include "platform/base/log.h"
#include "platform/scene/class_registry.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace Korvex::SDK {

namespace {
struct DispatcherState {
  std::mutex lock;
  std::vector<std::function<void()>> pending;
  std::vector<std::function<void()>> draining;
  bool closed = false;  // from the quit notification on
  bool installed = false;
  bool pumping = false;     // main thread only
  bool quitHooked = false;  // main thread only
};

DispatcherState& D() {
  // Never destroyed: other threads may still queue while the process ends.
  static auto* d = new DispatcherState;
  return *d;
}

void DropAll() {
  auto& d = D();
  std::lock_guard<std::mutex> hold(d.lock);
  d.closed = true;
  d.pending.clear();
}

// Main thread only: the quit notification is a signal of the main thread.
void HookQuit(DispatcherState& d) {
  if (d.quitHooked) return;
  d.quitHooked = true;
  engine::World::Quitting().Add(DropAll);
}
}  // namespace

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
  if (!action) return;
  auto& d = D();
  std::lock_guard<std::mutex> hold(d.lock);
  if (d.closed) return;
  d.pending.push_back(std::move(action));
}

void MainThreadDispatcher::ProcessQueue() {
  auto& d = D();
  HookQuit(d);
  // A pump asked for by a running callback would swap the list being walked; the next pump takes its work.
  if (d.pumping) return;
  {
    std::lock_guard<std::mutex> hold(d.lock);
    if (d.pending.empty()) return;
    d.pending.swap(d.draining);
  }
  d.pumping = true;
  // The length is read at every step: the list is ours alone until it is cleared below.
  for (size_t i = 0; i < d.draining.size(); ++i) {
    if (!d.draining[i]) continue;
    try {
      d.draining[i]();
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("[Korvex] MainThreadDispatcher: ") + engine::FullTypeName(typeid(e)) +
                         ": " + e.what());
    } catch (...) {
      engine::Log::Error("[Korvex] MainThreadDispatcher: unknown exception");
    }
    if (d.closed) break;
  }
  d.draining.clear();
  d.pumping = false;
}

void MainThreadDispatcher::InstallRunner() {
  auto& d = D();
  if (d.installed) return;
  d.installed = true;
  HookQuit(d);
  {
    std::lock_guard<std::mutex> hold(d.lock);
    d.pending.clear();
    d.draining.clear();
    d.closed = false;
  }
  engine::Object& runner = engine::Object::Create(RunnerName);
  runner.Add<Runner>();
  runner.DontDestroyOnLoad();
}

bool MainThreadDispatcher::IsRunnerInstalled() { return D().installed; }

size_t MainThreadDispatcher::Pending() {
  auto& d = D();
  std::lock_guard<std::mutex> hold(d.lock);
  return d.pending.size();
}

}  // namespace Korvex::SDK
