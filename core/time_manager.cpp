/*
 * Keeps one speed, one count of seconds left and one countdown routine in the scene's instance,
 * which the static operations look up and forward to. Changes of the speed go through SetSpeed,
 * and the countdown is started only in StartCountdown, which stops a running one first. PauseBoost
 * leaves the seconds in place for ResumeBoost, while StopBoost clears them and stores the cleared
 * state.
 */
#include "core/time_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/game_utils.h"
#include "core/local_storage_utils.h"

namespace Korvex::Core {

namespace {
const std::string kTimeKey = std::string(TimeManager::SaveKey) + "_Time";
const std::string kIsX2Key = std::string(TimeManager::SaveKey) + "_IsX2";
}  // namespace

engine::Signal<>& TimeManager::OnGameSpeedChanged() {
  // Made on first use and never destroyed, so listeners can still be removed while static objects
  // are torn down at exit.
  static auto* s = new engine::Signal<>;
  return *s;
}

engine::Signal<float>& TimeManager::OnBoostCountdownChanged() {
  static auto* s = new engine::Signal<float>;
  return *s;
}

float TimeManager::GameSpeed() {
  TimeManager* m = Instance();
  return m ? m->currentSpeed_ : SpeedBase;
}

void TimeManager::SetGameSpeed(float speed) {
  if (TimeManager* m = Instance()) m->SetSpeed(speed);
}

float TimeManager::BoostTimeRemaining() {
  TimeManager* m = Instance();
  return m ? m->remainingBoostTime_ : 0;
}

bool TimeManager::IsBoostActive() { return BoostTimeRemaining() > 0; }

void TimeManager::SetBaseSpeed(float speed) {
  TimeManager* m = Instance();
  if (!m) return;
  m->baseSpeed = speed;
  // With seconds left the new base is only remembered; Countdown, PauseBoost and ResetBoostState
  // read it when they return to the base speed.
  if (m->remainingBoostTime_ <= 0) m->SetSpeed(speed);
}

void TimeManager::ActivateBoost(float multiplier) {
  if (TimeManager* m = Instance()) m->StartBoost(multiplier);
}

void TimeManager::ToggleX2Speed() {
  TimeManager* m = Instance();
  if (!m) return;
  // The current speed decides, not the seconds left: during a 1.5 boost the toggle starts a full
  // boost at 2 instead of stopping.
  if (GameUtils::Approximately(m->currentSpeed_, SpeedX2))
    StopBoost();
  else
    m->StartBoost(SpeedX2);
}

void TimeManager::StopBoost() {
  TimeManager* m = Instance();
  if (!m) return;
  m->StopCountdown();
  m->ResetBoostState();
  m->StoreState();
}

void TimeManager::PauseBoost() {
  TimeManager* m = Instance();
  if (!m) return;
  m->StopCountdown();
  m->SetSpeed(m->baseSpeed);
}

void TimeManager::ResumeBoost() {
  TimeManager* m = Instance();
  if (m && m->remainingBoostTime_ > 0) m->StartCountdown();
}

void TimeManager::Awake() {
  MonoSingleton<TimeManager>::Awake();
  if (Registered() == this) Load();
}

void TimeManager::SetSpeed(float speed) {
  if (GameUtils::Approximately(speed, currentSpeed_)) return;
  currentSpeed_ = speed;
  OnGameSpeedChanged().Dispatch();
}

void TimeManager::StartBoost(float multiplier) {
  // A new boost replaces the seconds left and does not add to them: with 300 left and a duration
  // of 1200, the count is 1200 again. The flag must be set before StartCountdown, because
  // BoostSpeed reads it there.
  remainingBoostTime_ = boostDuration;
  isX2Boost_ = GameUtils::Approximately(multiplier, SpeedX2);
  SetSpeed(multiplier);
  OnBoostCountdownChanged().Dispatch(remainingBoostTime_);
  StartCountdown();
}

void TimeManager::StartCountdown() {
  // Without this a second start would leave two routines, each taking a second off per tick.
  StopCountdown();
  if (remainingBoostTime_ <= 0) {
    SetSpeed(baseSpeed);
    return;
  }
  SetSpeed(BoostSpeed());
  countdown_ = StartRoutine(Countdown());
}

void TimeManager::StopCountdown() {
  if (countdown_.Running()) countdown_.Stop();
  countdown_.Clear();
}

// One real second a tick, whatever time passed while the application was suspended.
engine::Routine TimeManager::Countdown() {
  while (remainingBoostTime_ > 0) {
    co_await engine::WaitRealtime(1);
    // A stored fraction is clamped at the end: 0.5 left becomes 0, not -0.5.
    remainingBoostTime_ = std::max(0.0f, remainingBoostTime_ - 1);
    OnBoostCountdownChanged().Dispatch(remainingBoostTime_);
    StoreState();
  }
  isX2Boost_ = false;
  SetSpeed(baseSpeed);
  // The routine is about to end by itself, so its handle is cleared and not stopped.
  countdown_.Clear();
}

void TimeManager::ResetBoostState() {
  remainingBoostTime_ = 0;
  isX2Boost_ = false;
  SetSpeed(baseSpeed);
  OnBoostCountdownChanged().Dispatch(0);
}

void TimeManager::StoreState() const {
  LocalStorageUtils::SetFloat(kTimeKey, remainingBoostTime_);
  LocalStorageUtils::SetBoolean(kIsX2Key, isX2Boost_);
}

void TimeManager::Load() {
  float remaining = LocalStorageUtils::GetFloat(kTimeKey, 0);
  // A damaged entry that reads as infinite or not a number is no boost.
  remainingBoostTime_ = std::isfinite(remaining) ? remaining : 0;
  isX2Boost_ = LocalStorageUtils::GetBoolean(kIsX2Key, false);
  if (remainingBoostTime_ > 0) {
    SetSpeed(BoostSpeed());
    OnBoostCountdownChanged().Dispatch(remainingBoostTime_);
    StartCountdown();
  } else {
    // Zero and negative times end here. It also drops a stored flag for speed 2, since the last
    // tick of Countdown stores the state before it clears the flag.
    ResetBoostState();
    StoreState();
  }
}

}  // namespace Korvex::Core
