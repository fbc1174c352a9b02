// An event of the ad layer: listeners are added and removed from any thread (the list is copied on change
// under a lock, never while it runs), and raised on the main thread in the order they were added. A listener
// with an owner is skipped once its owner is destroyed. Removal is by the id Add returned, or by owner and
// method.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/scene/ref.h"
#include "platform/scene/signal.h"

namespace Korvex::SDK {

template <typename... Args>
class AdEvent {
 public:
  using Callback = std::function<void(Args...)>;

  AdEvent() = default;
  AdEvent(const AdEvent&) = delete;
  AdEvent& operator=(const AdEvent&) = delete;

  engine::ListenerId Add(Callback callback, const engine::Live* owner = nullptr) {
    engine::detail::MethodKey key;
    key.id = engine::detail::NextListenerId();
    Insert(key, std::move(callback), engine::LiveToken::Of(owner));
    return key.id;
  }
  template <typename T, typename... Params>
  void Add(T* owner, void (T::*method)(Params...)) {
    engine::LiveToken live;
    if constexpr (std::is_base_of_v<engine::Live, T>) live = engine::LiveToken::Of(owner);
    Insert(
        engine::detail::KeyOf(owner, method), [owner, method](Args... args) { (owner->*method)(args...); },
        live);
  }
  void Remove(engine::ListenerId id) {
    engine::detail::MethodKey key;
    key.id = id;
    Erase(key);
  }
  template <typename T, typename... Params>
  void Remove(T* owner, void (T::*method)(Params...)) {
    Erase(engine::detail::KeyOf(owner, method));
  }

  bool HasListeners() const {
    std::lock_guard<std::mutex> hold(lock_);
    return !listeners_->empty();
  }

  // Main thread: owners are checked for life here.
  void Raise(Args... args) const {
    std::shared_ptr<const List> listeners;
    {
      std::lock_guard<std::mutex> hold(lock_);
      listeners = listeners_;
    }
    for (const Listener& listener : *listeners)
      if (listener.live.Alive()) listener.call(args...);
  }

 private:
  struct Listener {
    engine::detail::MethodKey key;
    Callback call;
    engine::LiveToken live;
  };
  using List = std::vector<Listener>;

  void Insert(const engine::detail::MethodKey& key, Callback call, engine::LiveToken live) {
    std::lock_guard<std::mutex> hold(lock_);
    auto next = std::make_shared<List>(*listeners_);
    next->push_back({key, std::move(call), live});
    listeners_ = std::move(next);
  }
  void Erase(const engine::detail::MethodKey& key) {
    std::lock_guard<std::mutex> hold(lock_);
    auto next = std::make_shared<List>(*listeners_);
    // The latest matching listener goes, as removing one of two equal handlers does.
    for (auto it = next->rbegin(); it != next->rend(); ++it)
      if (it->key.Matches(key)) {
        next->erase(std::next(it).base());
        listeners_ = std::move(next);
        return;
      }
  }

  mutable std::mutex lock_;
  std::shared_ptr<const List> listeners_ = std::make_shared<const List>();
};

}  // namespace Korvex::SDK
