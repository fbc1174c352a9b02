// Generation-checked references. Everything that is not the owner of an object or component holds a Ref,
// which reads as empty once its target has been destroyed, even when the memory slot was reused.
#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

namespace engine {

class Live;

namespace detail {
struct Slot {
  Live* target = nullptr;
  uint32_t generation = 1;
};
// The table of live engine objects. Slots are reused; the generation tells uses apart.
class SlotTable {
 public:
  static uint32_t Acquire(Live* target);
  static void Release(uint32_t index);
  static bool Alive(uint32_t index, uint32_t generation) {
    auto& slots = Slots();
    return index < slots.size() && slots[index].generation == generation && slots[index].target;
  }
  static uint32_t Generation(uint32_t index) { return Slots()[index].generation; }

 private:
  static std::vector<Slot>& Slots();
};
}  // namespace detail

// Base of every object the scene owns (scene objects and components).
class Live {
 public:
  Live() : slot_(detail::SlotTable::Acquire(this)), generation_(detail::SlotTable::Generation(slot_)) {}
  virtual ~Live() { detail::SlotTable::Release(slot_); }
  Live(const Live&) = delete;
  Live& operator=(const Live&) = delete;

  uint32_t SlotIndex() const { return slot_; }
  uint32_t SlotGeneration() const { return generation_; }

 private:
  uint32_t slot_;
  uint32_t generation_;
};

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Set(target); }
  Ref(T& target) { Set(&target); }
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {
    Set(other.Get());
  }

  T* Get() const { return target_ && detail::SlotTable::Alive(slot_, generation_) ? target_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() { Set(nullptr); }

  // Same target, alive or not.
  bool operator==(const Ref& o) const {
    return target_ == o.target_ && slot_ == o.slot_ && generation_ == o.generation_;
  }
  bool operator==(const T* p) const { return Get() == p; }
  uint32_t SlotIndex() const { return slot_; }
  uint32_t SlotGeneration() const { return generation_; }

 private:
  void Set(T* target) {
    target_ = target;
    if (target) {
      const Live* live = target;
      slot_ = live->SlotIndex();
      generation_ = live->SlotGeneration();
    } else {
      slot_ = 0;
      generation_ = 0;
    }
  }

  T* target_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

// A target checked for life by any caller: used where the type is erased (signals, tweens).
struct LiveToken {
  uint32_t slot = 0;
  uint32_t generation = 0;
  bool checked = false;

  static LiveToken Of(const Live* live) {
    if (!live) return {};
    return {live->SlotIndex(), live->SlotGeneration(), true};
  }
  bool Alive() const { return !checked || detail::SlotTable::Alive(slot, generation); }
};

}  // namespace engine

template <typename T>
struct std::hash<engine::Ref<T>> {
  size_t operator()(const engine::Ref<T>& r) const {
    return (static_cast<size_t>(r.SlotIndex()) << 32) ^ r.SlotGeneration();
  }
};
