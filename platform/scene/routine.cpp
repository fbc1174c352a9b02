/*
 * Schedules coroutines. Each started or awaited routine gets a RoutineState in one list; the frame
 * loops resume states whose wait is over, and awaiters record the next wait or hand control
 * straight to a child or parent. Stopping or finishing only marks a state, and Sweep destroys its
 * frame once depth is back to zero. Code that resumes a handle therefore has to raise depth around
 * the call and sweep afterwards.
 */
#include "platform/scene/routine.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/base/log.h"
#include "platform/scene/component.h"
#include "platform/scene/time.h"

namespace engine {

namespace detail {
struct RoutineState {
  uint64_t id = 0;
  Routine::Handle handle;
  Component* owner = nullptr;
  RoutineState* parent = nullptr;
  RoutineState* child = nullptr;
  WaitKind wait = WaitKind::None;
  TimeKind time = TimeKind::Scaled;
  double until = 0;
  // Frame in which the wait was set; Ready holds the routine back until a later one, even for a
  // wait of zero seconds.
  uint64_t frameSet = 0;
  std::function<bool()> predicate;
  bool done = false;
  bool stopped = false;

  bool Live() const { return !done && !stopped; }
};
}  // namespace detail

namespace {
using detail::RoutineState;
using detail::WaitKind;

struct Scheduler {
  std::vector<std::unique_ptr<RoutineState>> states;
  // Counts states not yet swept, ended ones included, so that StopOwnedBy can skip the scan for a
  // component without an entry.
  std::unordered_map<const Component*, int> perOwner;
  std::unordered_map<uint64_t, RoutineState*> byId;
  uint64_t nextId = 0;
  int depth = 0;
  bool needsSweep = false;
};

Scheduler& S() {
  // Never destroyed, like the scene: frames still suspended at exit stay reachable.
  static Scheduler* s = new Scheduler;
  return *s;
}

double NowOf(TimeKind kind) {
  switch (kind) {
    case TimeKind::Scaled: return Time::Now();
    case TimeKind::Unscaled: return Time::UnscaledNow();
    case TimeKind::Realtime: return Time::Realtime();
  }
  return 0;
}

void CountOwner(const Component* owner, int delta) {
  if (!owner) return;
  auto& per = S().perOwner;
  auto it = per.find(owner);
  if (it == per.end()) {
    if (delta > 0) per.emplace(owner, delta);
    return;
  }
  it->second += delta;
  if (it->second <= 0) per.erase(it);
}

RoutineState& NewState(Component* owner, Routine::Handle handle, RoutineState* parent) {
  auto& s = S();
  auto state = std::make_unique<RoutineState>();
  state->id = ++s.nextId;
  state->handle = handle;
  state->owner = owner;
  state->parent = parent;
  handle.promise().state = state.get();
  RoutineState& ref = *state;
  s.byId.emplace(ref.id, &ref);
  s.states.push_back(std::move(state));
  CountOwner(owner, 1);
  return ref;
}

void Sweep() {
  auto& s = S();
  if (s.depth > 0 || !s.needsSweep) return;
  s.needsSweep = false;
  // Frames are destroyed only here, when no routine is on the stack.
  std::erase_if(s.states, [&](std::unique_ptr<RoutineState>& st) {
    if (st->Live()) return false;
    s.byId.erase(st->id);
    CountOwner(st->owner, -1);
    if (st->handle) st->handle.destroy();
    return true;
  });
}

void MarkStopped(RoutineState* st) {
  // Follows the chain of awaited children, so that stopping a routine also stops what it is
  // waiting for.
  for (; st; st = st->child) {
    st->stopped = true;
    st->predicate = nullptr;
  }
  S().needsSweep = true;
}

void Resume(RoutineState& st) {
  auto& s = S();
  ++s.depth;
  st.wait = WaitKind::None;
  st.handle.resume();
  --s.depth;
  Sweep();
}

bool Ready(RoutineState& st) {
  if (!st.Live()) return false;
  if (st.frameSet >= Time::FrameCount()) return false;
  switch (st.wait) {
    case WaitKind::NextFrame: return true;
    case WaitKind::Seconds: return NowOf(st.time) >= st.until;
    case WaitKind::Until: return !st.predicate || st.predicate();
    case WaitKind::While: return !st.predicate || !st.predicate();
    default: return false;
  }
}

}  // namespace

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  RoutineState* st = h.promise().state;
  if (!st) return std::noop_coroutine();
  st->done = true;
  st->predicate = nullptr;
  S().needsSweep = true;
  RoutineState* parent = st->parent;
  // Stop clears this link, so a child that stops itself and then runs to its end does not resume
  // the parent a second time.
  if (parent && parent->child == st) {
    parent->child = nullptr;
    if (parent->Live() && parent->wait == WaitKind::Child) {
      parent->wait = WaitKind::None;
      // Returning the handle continues the parent at once, in the same frame and without growing
      // the stack.
      return parent->handle;
    }
  }
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
  try {
    // Rethrown only to learn its type. The exception ends here, and a waiting parent continues as
    // after a normal end.
    throw;
  } catch (const std::exception& e) {
    Log::Exception(e);
  } catch (...) {
    Log::Error("A routine ended with an unknown exception");
  }
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
  RoutineState* ps = parent.promise().state;
  // The child takes over its parent's owner, so StopOwnedBy covers both.
  RoutineState& cs = NewState(ps ? ps->owner : nullptr, child, ps);
  if (ps) {
    ps->child = &cs;
    ps->wait = WaitKind::Child;
    if (!ps->Live()) {
      // A routine can be stopped while it runs; a child it awaits after that never starts and is
      // left for the sweep.
      cs.stopped = true;
      S().needsSweep = true;
    }
  }
  if (cs.stopped) return std::noop_coroutine();
  return child;
}

void detail::WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
  RoutineState* st = h.promise().state;
  if (!st) return;
  st->wait = kind;
  st->time = time;
  st->frameSet = Time::FrameCount();
  if (kind == WaitKind::Seconds) st->until = NowOf(time) + seconds;
  st->predicate = std::move(predicate);
}

bool RoutineHandle::Running() const {
  auto it = S().byId.find(id_);
  return it != S().byId.end() && it->second->Live();
}

void RoutineHandle::Stop() {
  auto& s = S();
  auto it = s.byId.find(id_);
  if (it == s.byId.end() || !it->second->Live()) return;
  RoutineState* st = it->second;
  // A parent waiting on this routine goes on as if it had ended.
  if (st->parent && st->parent->child == st) {
    st->parent->child = nullptr;
    if (st->parent->wait == WaitKind::Child) {
      // Waiting from the current frame makes the parent resume in a later RunFrame rather than
      // inside this call.
      st->parent->wait = WaitKind::NextFrame;
      st->parent->frameSet = Time::FrameCount();
    }
  }
  MarkStopped(st);
  Sweep();
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  RoutineState& st = NewState(&owner, h, nullptr);
  // Copied first, because a routine that ends before its first wait may be swept inside Resume,
  // and st is then gone.
  uint64_t id = st.id;
  Resume(st);
  return RoutineHandle(id);
}

void Routines::RunFrame() {
  auto& s = S();
  // Routines started during the loop have already run to their first wait and are not visited now.
  // The raised depth blocks sweeping, so indices hold, and st survives growth of the list because
  // states are allocated separately.
  size_t count = s.states.size();
  ++s.depth;
  for (size_t i = 0; i < count && i < s.states.size(); ++i) {
    RoutineState& st = *s.states[i];
    if (Ready(st)) {
      st.wait = WaitKind::None;
      st.predicate = nullptr;
      st.handle.resume();
    }
  }
  --s.depth;
  Sweep();
}

void Routines::RunEndOfFrame() {
  auto& s = S();
  size_t count = s.states.size();
  ++s.depth;
  for (size_t i = 0; i < count && i < s.states.size(); ++i) {
    RoutineState& st = *s.states[i];
    // There is no frame check here; a single visit per state keeps a routine that waits for the
    // end of frame again from running twice.
    if (st.Live() && st.wait == WaitKind::EndOfFrame) {
      st.wait = WaitKind::None;
      st.handle.resume();
    }
  }
  --s.depth;
  Sweep();
}

void Routines::StopOwnedBy(const Component& owner) {
  if (!S().perOwner.contains(&owner)) return;
  for (auto& st : S().states)
    if (st->owner == &owner && st->Live()) MarkStopped(st.get());
  // Called from inside a routine, this does nothing yet; the outermost resume or frame loop sweeps
  // when it is done.
  Sweep();
}

void Routines::StopAll() {
  for (auto& st : S().states)
    if (st->Live()) MarkStopped(st.get());
  Sweep();
}

size_t Routines::ActiveCount() {
  size_t n = 0;
  for (auto& st : S().states)
    if (st->Live()) ++n;
  return n;
}

}  // namespace engine
