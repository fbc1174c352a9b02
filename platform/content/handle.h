// The result of an asynchronous content request. A handle completes on a later frame, in the order the
// requests were made; completion callbacks run on the main thread in the frame's completion phase.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class LoadStatus { None, Succeeded, Failed };

namespace detail {
struct HandleStateBase {
  LoadStatus status = LoadStatus::None;
  bool done = false;
  bool released = false;
  float progress = 0;
  std::string error;
  std::vector<std::function<void()>> completed;
  virtual ~HandleStateBase() = default;
  void Complete() {
    done = true;
    progress = 1;
    auto callbacks = std::move(completed);
    completed.clear();
    for (auto& cb : callbacks) cb();
  }
};
template <typename T>
struct HandleState : HandleStateBase {
  std::shared_ptr<T> result;
};
}  // namespace detail

template <typename T>
class Handle {
 public:
  Handle() = default;
  explicit Handle(std::shared_ptr<detail::HandleState<T>> state) : state_(std::move(state)) {}

  bool IsValid() const { return state_ && !state_->released; }
  bool IsDone() const { return IsValid() && state_->done; }
  LoadStatus Status() const { return IsValid() ? state_->status : LoadStatus::None; }
  bool Succeeded() const { return Status() == LoadStatus::Succeeded; }
  T* Result() const { return IsValid() ? state_->result.get() : nullptr; }
  std::shared_ptr<T> Shared() const { return IsValid() ? state_->result : nullptr; }
  const std::string& Error() const {
    static const std::string none;
    return state_ ? state_->error : none;
  }
  float PercentComplete() const { return IsValid() ? state_->progress : 0; }

  // Runs `callback` when the handle completes; at once if it already has.
  void OnCompleted(std::function<void(const Handle<T>&)> callback) const {
    if (!IsValid()) return;
    if (state_->done) {
      callback(*this);
      return;
    }
    Handle<T> self = *this;
    state_->completed.push_back([self, callback = std::move(callback)] { callback(self); });
  }
  // Drops this request's hold on the result; the handle is invalid afterwards.
  void Release() {
    if (state_) state_->released = true;
    state_.reset();
  }

  const std::shared_ptr<detail::HandleState<T>>& State() const { return state_; }

 private:
  std::shared_ptr<detail::HandleState<T>> state_;
};

}  // namespace engine
