#include "game/data/time/time_manager_vell.h"

#include "game/data/time/game_time.h"
#include "platform/scene/time.h"

namespace Games::TimeCustom {

void TimeManagerVell::Awake() {
  if (Owner().Parent()) Owner().SetParent(nullptr, true);
  MonoSingleton<TimeManagerVell>::Awake();
}

// The accumulator is reduced before each tick, so a handler that throws loses no later second.
void TimeManagerVell::Update() {
  _secondAccumulator += engine::Time::DeltaTime();
  while (_secondAccumulator >= 1.0f) {
    _secondAccumulator -= 1.0f;
    GameTime::SetNow(GameTime::ReadClock());
    SecondTick.Dispatch();
  }
}

}  // namespace Games::TimeCustom
