// Frame time as the frame loop sees it. Scaled time is frame time times the engine's time scale (which the
// game leaves at 1; the game speed is its own multiplier); unscaled time ignores the time scale; realtime is
// the clock's time since start.
#pragma once

#include <cstdint>

namespace engine {

class Time {
 public:
  static float DeltaTime() { return delta_; }
  static float UnscaledDeltaTime() { return unscaledDelta_; }
  static double Now() { return time_; }
  static double UnscaledNow() { return unscaledTime_; }
  static double Realtime();
  static uint64_t FrameCount() { return frame_; }
  static float TimeScale() { return timeScale_; }
  static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  // The longest step a frame may take; a longer stall is clamped to it.
  static constexpr float kMaxDelta = 0.25f;

  // Called by the frame loop once per frame with the measured step.
  static void Advance(float unscaledDelta);
  static void Reset();

 private:
  static inline float delta_ = 0;
  static inline float unscaledDelta_ = 0;
  static inline double time_ = 0;
  static inline double unscaledTime_ = 0;
  static inline uint64_t frame_ = 0;
  static inline float timeScale_ = 1;
};

}  // namespace engine
