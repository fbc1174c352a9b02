/*
 * Runs each placement's waterfall as a chain of callbacks. Load picks a floor, LoadByFloor marks
 * the unit as loading and issues the request, and the handler the subclass then calls ends the
 * chain, moves it to the next floor or schedules a new Load. Loading flags are kept per unit id
 * and failure counts per placement key, so placements that share a unit also share its loading
 * flag.
 */
#include "sdk/base_ad_format.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "sdk/ads_event.h"
#include "sdk/main_thread_dispatcher.h"
#include "sdk/timer_helper.h"

namespace Korvex::SDK {

BaseAdFormat::BaseAdFormat(AdUnitConfig config, AdUnitType adType, std::string networkName)
    : config_(std::move(config)), hasConfig_(true), adType_(adType), networkName_(std::move(networkName)) {}

BaseAdFormat::BaseAdFormat() = default;

void BaseAdFormat::LoadAll() {
  if (!hasConfig_) return;
  for (const std::string& where : config_.GetAllPlacements()) Load(where);
}

void BaseAdFormat::Load(const std::string& where) {
  if (!hasConfig_) return;
  const std::vector<EcpmFloor> floors = config_.GetActiveFloors();
  // A unit loading at any floor means a waterfall is already under way; starting at High while
  // Medium is pending would run two for one placement.
  for (EcpmFloor floor : floors) {
    const std::string unit = UnitAt(where, floor);
    if (!unit.empty() && IsLoading(unit)) return;
  }
  for (EcpmFloor floor : floors) {
    if (UnitAt(where, floor).empty()) continue;
    LoadByFloor(where, floor);
    return;
  }
}

void BaseAdFormat::LoadByFloor(const std::string& where, EcpmFloor floor) {
  if (!hasConfig_) return;
  const std::string unit = UnitAt(where, floor);
  if (unit.empty() || IsLoading(unit)) return;
  // Set before the request, because a subclass may report back at once and its result must not be
  // overwritten with true.
  isLoadingByUnitId_[unit] = true;
  floorByUnitId_[unit] = floor;
  RequestAdInternal(unit, where, floor);
}

void BaseAdFormat::HandleLoadSuccess(const std::string& unitId, const std::string& where) {
  isLoadingByUnitId_[unitId] = false;
  waterfallAttemptsByWhere_[WaterfallKey(where)] = 0;
  onAdLoaded_.Raise(where);
}

void BaseAdFormat::HandleLoadFailed(const std::string& unitId, const std::string& where, EcpmFloor floor,
                                    const std::string& error) {
  isLoadingByUnitId_[unitId] = false;
  // Raised for each failed floor, not just when the whole waterfall has failed.
  onAdLoadFailed_.Raise(where, error);
  if (hasConfig_) {
    const std::vector<EcpmFloor> floors = config_.GetActiveFloors();
    auto failed = std::find(floors.begin(), floors.end(), floor);
    if (failed != floors.end()) {
      for (auto next = failed + 1; next != floors.end(); ++next) {
        const std::string unit = UnitAt(where, *next);
        // A floor that repeats the failed unit id is skipped, since it would only send the same
        // request again.
        if (unit.empty() || unit == unitId) continue;
        LoadByFloor(where, *next);
        return;
      }
    }
  }
  // Reached when there is no later floor to try: the first such failure waits 2 s, the third 8 s,
  // the sixth and later ones 64 s.
  int& attempts = waterfallAttemptsByWhere_[WaterfallKey(where)];
  ++attempts;
  const float delay = RetryDelay(attempts);
  // The timer may outlive the format, so the reference is tested when it fires.
  engine::Ref<BaseAdFormat> self(this);
  MainThreadDispatcher::Enqueue([self, where, delay] {
    TimerHelper::Schedule(delay, [self, where] {
      if (BaseAdFormat* format = self.Get()) format->Load(where);
    });
  });
}

void BaseAdFormat::TrackRevenue(const std::string& adUnitId, const std::string& placement,
                                const std::string& adFormat, double revenue) {
  AdImpressionData data{networkName_, adUnitId, placement, adFormat, revenue};
  MainThreadDispatcher::Enqueue([data] { AdsEvent::RaiseImpressionDataReady(data); });
}

EcpmFloor BaseAdFormat::FloorOf(const std::string& unitId) const {
  auto it = floorByUnitId_.find(unitId);
  return it != floorByUnitId_.end() ? it->second : EcpmFloor::All;
}

std::string BaseAdFormat::WhereByKey(const std::string& key) const {
  return config_.WhereByKey(adType_, key);
}

int BaseAdFormat::WaterfallAttempts(const std::string& where) const {
  auto it = waterfallAttemptsByWhere_.find(WaterfallKey(where));
  return it != waterfallAttemptsByWhere_.end() ? it->second : 0;
}

float BaseAdFormat::RetryDelay(int attempts) {
  return std::exp2(static_cast<float>(std::min(LoadRetryExponentCap, attempts)));
}

bool BaseAdFormat::IsLoading(const std::string& unitId) const {
  auto it = isLoadingByUnitId_.find(unitId);
  return it != isLoadingByUnitId_.end() && it->second;
}

double BaseAdFormat::MicrosToAmount(int64_t micros) {
  // Single precision holds whole numbers exactly up to 16,777,216, so 16,777,217 micros become
  // 16,777,216 before scaling.
  const float amount = static_cast<float>(micros) * 0.000001f;
  return static_cast<double>(amount);
}

std::string BaseAdFormat::UnitAt(const std::string& where, EcpmFloor floor) const {
  return config_.GetEntry(adType_, where, floor).Id;
}

}  // namespace Korvex::SDK
