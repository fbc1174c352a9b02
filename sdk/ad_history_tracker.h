// When each full-screen ad type last closed in this run, in unscaled real time since start-up.
#pragma once

#include <map>

#include "sdk/ad_enums.h"

namespace Korvex::SDK {

class AdHistoryTracker {
 public:
  static constexpr float NeverClosed = 999999;

  static void MarkAdClosed(AdUnitType adType);
  // NeverClosed when the type has not closed in this run.
  static float GetTimeSinceLastClosed(AdUnitType adType);

 private:
  static inline std::map<AdUnitType, float> LastClosedRealTime;
};

}  // namespace Korvex::SDK
