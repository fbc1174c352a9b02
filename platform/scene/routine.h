// Routines: coroutines that advance once per frame. A routine is started on a component, runs to its first
// wait inside the call that starts it, and ends when it returns, when it is stopped, or when its owner is
// deactivated or destroyed. `co_await Child(...)` runs a nested routine and continues when it ends.
// An exception ends that routine alone and is logged. Parameters are taken by value, and a capturing lambda
// is never a coroutine (its captures would die with the lambda).
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

class Component;

namespace detail {
struct RoutineState;
}

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    detail::RoutineState* state = nullptr;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
  };

  struct ChildAwaiter {
    Handle child;
    bool await_ready() noexcept { return !child; }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() noexcept {}
  };

  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
  Routine& operator=(Routine&&) = delete;
  Routine(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  ChildAwaiter operator co_await() && noexcept {
    Handle h = handle_;
    handle_ = nullptr;
    return {h};
  }
  // A routine moved from, or released, holds nothing to run.
  bool Empty() const { return !handle_; }
  Handle Release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// Answers whether a routine still runs, after it may already have ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(uint64_t id) : id_(id) {}
  bool Running() const;
  // Stops the routine and its nested routines; a routine may stop itself or its parent.
  void Stop();
  bool Empty() const { return id_ == 0; }
  void Clear() { id_ = 0; }
  uint64_t Id() const { return id_; }

 private:
  uint64_t id_ = 0;
};

enum class TimeKind : uint8_t { Scaled, Unscaled, Realtime };

namespace detail {
enum class WaitKind : uint8_t { None, NextFrame, Seconds, Until, While, EndOfFrame, Child };

struct WaitAwaiter {
  explicit WaitAwaiter(WaitKind k, TimeKind t = TimeKind::Scaled, double s = 0, std::function<bool()> p = {})
      : kind(k), time(t), seconds(s), predicate(std::move(p)) {}
  WaitKind kind;
  TimeKind time;
  double seconds;
  std::function<bool()> predicate;
  bool await_ready() noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() noexcept {}
};
}  // namespace detail

// Waits: `co_await Wait(0.5)`, `co_await NextFrame()`, `co_await Until([&] { return ready; })`.
// Every wait but EndOfFrame lasts at least until the next frame.
inline detail::WaitAwaiter NextFrame() { return detail::WaitAwaiter(detail::WaitKind::NextFrame); }
// Engine seconds: frame time, which the game speed never changes.
inline detail::WaitAwaiter Wait(double seconds) {
  return detail::WaitAwaiter(detail::WaitKind::Seconds, TimeKind::Scaled, seconds);
}
inline detail::WaitAwaiter WaitUnscaled(double seconds) {
  return detail::WaitAwaiter(detail::WaitKind::Seconds, TimeKind::Unscaled, seconds);
}
inline detail::WaitAwaiter WaitRealtime(double seconds) {
  return detail::WaitAwaiter(detail::WaitKind::Seconds, TimeKind::Realtime, seconds);
}
inline detail::WaitAwaiter Until(std::function<bool()> condition) {
  return detail::WaitAwaiter(detail::WaitKind::Until, TimeKind::Scaled, 0, std::move(condition));
}
inline detail::WaitAwaiter While(std::function<bool()> condition) {
  return detail::WaitAwaiter(detail::WaitKind::While, TimeKind::Scaled, 0, std::move(condition));
}
inline detail::WaitAwaiter EndOfFrame() { return detail::WaitAwaiter(detail::WaitKind::EndOfFrame); }

// The scheduler; the frame loop calls it.
class Routines {
 public:
  static RoutineHandle Start(Component& owner, Routine routine);
  static void RunFrame();
  static void RunEndOfFrame();
  static void StopOwnedBy(const Component& owner);
  static void StopAll();
  static size_t ActiveCount();
};

}  // namespace engine
