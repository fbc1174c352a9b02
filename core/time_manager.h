// The game-speed multiplier that battle, pets and mining multiply their frame time by; the engine's own time
// scale is left alone. The speed rests at its base (1) unless a timed boost runs at 2 or 1.5; the boost
// counts down in real seconds, is stored after every second ("TimeSpeedUp_Time", "TimeSpeedUp_IsX2") and
// resumes after a restart. Every real change of the speed dispatches OnGameSpeedChanged.
// The static operations act on the scene's instance, made when absent; while the application quits they
// do nothing and GameSpeed reads 1.
#pragma once

#include <string_view>

#include "core/mono_singleton.h"
#include "platform/scene/routine.h"
#include "platform/scene/signal.h"

namespace Korvex::Core {

class TimeManager : public MonoSingleton<TimeManager> {
 public:
  static constexpr std::string_view SaveKey = "TimeSpeedUp";
  static constexpr float SpeedBase = 1;
  static constexpr float SpeedX1_5 = 1.5f;
  static constexpr float SpeedX2 = 2;
  static constexpr float DefaultBoostDuration = 1200;

  // Authored on the component.
  float baseSpeed = SpeedBase;
  float boostDuration = DefaultBoostDuration;

  static engine::Signal<>& OnGameSpeedChanged();
  // The seconds left: when a boost starts, after every tick, and 0 when the boost state is reset.
  static engine::Signal<float>& OnBoostCountdownChanged();

  static float GameSpeed();
  // Changes the speed unless it is approximately the current one (GameUtils::Approximately).
  static void SetGameSpeed(float speed);
  static float BoostTimeRemaining();
  static bool IsBoostActive();
  // Applied at once when no boost runs.
  static void SetBaseSpeed(float speed);
  static void ActivateBoost() { ActivateBoost(SpeedX2); }
  // Runs at 2 when the multiplier is approximately 2, else at 1.5 (after a first change to the multiplier).
  static void ActivateBoost(float multiplier);
  static void ToggleX2Speed();
  static void StopBoost();
  // Back to the base speed, keeping the seconds left (not stored).
  static void PauseBoost();
  static void ResumeBoost();

  float BoostDuration() const { return boostDuration; }

 protected:
  // Loads the stored boost once the instance is registered, so that operations right after its creation
  // see the loaded state.
  void Awake() override;

 private:
  void SetSpeed(float speed);
  float BoostSpeed() const { return isX2Boost_ ? SpeedX2 : SpeedX1_5; }
  void StartBoost(float multiplier);
  void StartCountdown();
  void StopCountdown();
  void ResetBoostState();
  void StoreState() const;
  void Load();
  engine::Routine Countdown();

  engine::RoutineHandle countdown_;
  float remainingBoostTime_ = 0;
  bool isX2Boost_ = false;
  float currentSpeed_ = SpeedBase;
};

}  // namespace Korvex::Core
