// Typed signals. Listeners are kept in the order they were added and removed by identity: the owner and the
// method, or the id that a plain callback was given. During a dispatch, listeners added are not called,
// listeners removed (or whose owner was destroyed) are skipped, and dispatch may nest. One-shot listeners run
// after the others and are then cleared. An exception in a listener ends the dispatch and propagates.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/scene/ref.h"

namespace engine {

using ListenerId = uint64_t;

namespace detail {
struct MethodKey {
  const void* owner = nullptr;
  alignas(void*) unsigned char method[2 * sizeof(void*)] = {};
  ListenerId id = 0;

  bool Matches(const MethodKey& o) const {
    if (id || o.id) return id == o.id;
    return owner == o.owner && std::memcmp(method, o.method, sizeof(method)) == 0;
  }
};

template <typename M>
MethodKey KeyOf(const void* owner, M method) {
  static_assert(sizeof(M) <= sizeof(MethodKey::method));
  MethodKey key;
  key.owner = owner;
  std::memcpy(key.method, &method, sizeof(M));
  return key;
}

ListenerId NextListenerId();
}  // namespace detail

template <typename... Args>
class Signal {
 public:
  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  template <typename T>
  void Add(T* owner, void (T::*method)(Args...)) {
    Insert(detail::KeyOf(owner, method), Bind(owner, method), LiveOf(owner), false);
  }
  template <typename T>
  void AddOnce(T* owner, void (T::*method)(Args...)) {
    Insert(detail::KeyOf(owner, method), Bind(owner, method), LiveOf(owner), true);
  }
  template <typename T>
  void Remove(T* owner, void (T::*method)(Args...)) {
    Erase(detail::KeyOf(owner, method));
  }

  // A plain callback; keep the id to remove it. Callbacks are never coroutines.
  ListenerId Add(std::function<void(Args...)> callback) { return AddPlain(std::move(callback), false); }
  ListenerId AddOnce(std::function<void(Args...)> callback) { return AddPlain(std::move(callback), true); }
  // A plain callback that is skipped and dropped once `owner` is destroyed.
  ListenerId Add(const Live* owner, std::function<void(Args...)> callback) {
    return AddPlain(std::move(callback), false, LiveToken::Of(owner));
  }
  void Remove(ListenerId id) {
    detail::MethodKey key;
    key.id = id;
    Erase(key);
  }
  // Every listener whose owner is `owner`.
  void RemoveAll(const void* owner) {
    for (auto& e : entries_)
      if (!e->removed && e->key.owner == owner) e->removed = true;
    Compact();
  }
  void Clear() {
    for (auto& e : entries_) e->removed = true;
    Compact();
  }

  // Takes every listener there is now off the signal and calls them, in the order they were added;
  // listeners added during these calls stay for the next dispatch.
  void DispatchAndClear(Args... args) {
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) entries_[i]->once = true;
    Dispatch(args...);
  }

  size_t Count() const {
    size_t n = 0;
    for (auto& e : entries_)
      if (!e->removed && e->live.Alive()) ++n;
    return n;
  }

  void Dispatch(Args... args) {
    ++depth_;
    struct Guard {
      Signal* s;
      ~Guard() {
        if (--s->depth_ == 0) s->Compact();
      }
    } guard{this};
    size_t count = entries_.size();
    // Regular listeners first, then the one-shot ones, each in the order they were added.
    for (int pass = 0; pass < 2; ++pass) {
      for (size_t i = 0; i < count && i < entries_.size(); ++i) {
        std::shared_ptr<Entry> entry = entries_[i];
        if (entry->removed || entry->once != (pass == 1)) continue;
        if (!entry->live.Alive()) {
          entry->removed = true;
          continue;
        }
        if (entry->once) entry->removed = true;
        entry->call(args...);
      }
    }
  }

 private:
  struct Entry {
    detail::MethodKey key;
    std::function<void(Args...)> call;
    LiveToken live;
    bool once = false;
    bool removed = false;
  };

  template <typename T>
  static std::function<void(Args...)> Bind(T* owner, void (T::*method)(Args...)) {
    return [owner, method](Args... args) { (owner->*method)(args...); };
  }
  template <typename T>
  static LiveToken LiveOf(T* owner) {
    if constexpr (std::is_base_of_v<Live, T>)
      return LiveToken::Of(owner);
    else
      return {};
  }

  ListenerId AddPlain(std::function<void(Args...)> callback, bool once, LiveToken live = {}) {
    detail::MethodKey key;
    key.id = detail::NextListenerId();
    Insert(key, std::move(callback), live, once);
    return key.id;
  }
  void Insert(const detail::MethodKey& key, std::function<void(Args...)> call, LiveToken live, bool once) {
    auto e = std::make_shared<Entry>();
    e->key = key;
    e->call = std::move(call);
    e->live = live;
    e->once = once;
    entries_.push_back(std::move(e));
  }
  // Removes the first live listener with this identity.
  void Erase(const detail::MethodKey& key) {
    for (auto& e : entries_) {
      if (!e->removed && e->key.Matches(key)) {
        e->removed = true;
        break;
      }
    }
    Compact();
  }
  void Compact() {
    if (depth_ > 0) return;
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return e->removed; });
  }

  std::vector<std::shared_ptr<Entry>> entries_;
  int depth_ = 0;
};

}  // namespace engine
