/*
 * Stamps the real time at which an ad type closes, replacing its earlier stamp, and reports the
 * seconds passed since then.
 */
#include "sdk/ad_history_tracker.h"

#include "platform/scene/time.h"

namespace Korvex::SDK {

void AdHistoryTracker::MarkAdClosed(AdUnitType adType) {
  LastClosedRealTime[adType] = static_cast<float>(engine::Time::Realtime());
}

float AdHistoryTracker::GetTimeSinceLastClosed(AdUnitType adType) {
  auto it = LastClosedRealTime.find(adType);
  if (it == LastClosedRealTime.end()) return NeverClosed;
  return static_cast<float>(engine::Time::Realtime()) - it->second;
}

}  // namespace Korvex::SDK
