/*
 * Counts unscaled seconds for each ad type and compares them with that type's interval. Update
 * advances the clocks by the frame's time unless a pause request is outstanding, and ResetCapping
 * starts a count over.
 */
#include "sdk/ad_capping_manager.h"

#include "platform/scene/time.h"

namespace Korvex::SDK {

void AdCappingManager::SetCappingLimit(AdUnitType groupId, float limit, float seconds) {
  cappingLimits_[groupId] = limit;
  // try_emplace keeps a running clock: with 20 s counted, another call with `seconds` 0 changes
  // the limit but leaves the 20.
  currentTimers_.try_emplace(groupId, seconds);
}

bool AdCappingManager::IsCappingReady(AdUnitType groupId) const {
  auto limit = cappingLimits_.find(groupId);
  return Counted(groupId) >= (limit != cappingLimits_.end() ? limit->second : defaultCappingTime);
}

void AdCappingManager::ResetCapping(AdUnitType adUnitType) {
  if (auto it = currentTimers_.find(adUnitType); it != currentTimers_.end()) it->second = 0;
}

float AdCappingManager::Counted(AdUnitType type) const {
  auto it = currentTimers_.find(type);
  return it != currentTimers_.end() ? it->second : 0;
}

void AdCappingManager::Update() {
  if (pauseRequests_ > 0) return;
  const float delta = engine::Time::UnscaledDeltaTime();
  for (auto& [type, counted] : currentTimers_) counted += delta;
}

}  // namespace Korvex::SDK
