// The capping clocks of the ad types, in unscaled real time, and the count of full-screen ads on screen,
// during which every clock stands still. A type may show once its clock has reached its interval (45 s for
// a type without an interval of its own). Survives scene loads; made on first use.
#pragma once

#include <map>

#include "core/mono_singleton.h"
#include "sdk/ad_enums.h"

namespace Korvex::SDK {

class AdCappingManager : public Core::MonoSingleton<AdCappingManager> {
 public:
  float defaultCappingTime = 45;

  bool IsPersistent() const override { return true; }

  // Sets the interval; a clock starting at `seconds` is made only when the type has none.
  void SetCappingLimit(AdUnitType groupId, float limit, float seconds);
  bool IsCappingReady(AdUnitType groupId) const;
  // Back to 0 for a type with a clock; a type without one gets none.
  void ResetCapping(AdUnitType adUnitType);
  void PauseAllCapping() { ++pauseRequests_; }
  // Never below 0.
  void ResumeAllCapping() {
    if (pauseRequests_ > 0) --pauseRequests_;
  }
  bool IsAnyAdShowing() const { return pauseRequests_ > 0; }
  int PauseCount() const { return pauseRequests_; }
  // The seconds counted for a type; 0 without a clock.
  float Counted(AdUnitType type) const;

 protected:
  void Update() override;

 private:
  std::map<AdUnitType, float> cappingLimits_;
  std::map<AdUnitType, float> currentTimers_;
  int pauseRequests_ = 0;
};

}  // namespace Korvex::SDK
