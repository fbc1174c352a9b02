// The persistent component that moves the game clock: once per whole second of frame time it reads the
// wall clock into GameTime and raises SecondTick. Several seconds in one frame raise several ticks.
#pragma once

#include "core/mono_singleton.h"
#include "platform/scene/signal.h"

namespace Games::TimeCustom {

class TimeManagerVell : public Korvex::Core::MonoSingleton<TimeManagerVell> {
 public:
  // A handler is registered at most once: subscribing again moves it to the end of the call order.
  template <typename T>
  static void SubscribeSecondTick(T* owner, void (T::*handler)()) {
    if (!owner) return;
    SecondTick.Remove(owner, handler);
    SecondTick.Add(owner, handler);
  }
  template <typename T>
  static void UnsubscribeSecondTick(T* owner, void (T::*handler)()) {
    if (owner) SecondTick.Remove(owner, handler);
  }
  static engine::Signal<>& OnSecondTick() { return SecondTick; }

  bool IsPersistent() const override { return true; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  static inline engine::Signal<> SecondTick;
  float _secondAccumulator = 0;
};

}  // namespace Games::TimeCustom
