/*
 * Keeps a shared registry of destination points by type and answers lookups from it. Enabling a
 * point appends it to the list of its type and disabling takes it out, so list order is enabling
 * order and the back is the newest. Lookups first filter out destroyed points. An enabled point
 * must change type through SetPointType, because removal searches the list of the current
 * `pointType`.
 */
#include "game/screens/fly_to/destination_point.h"

#include <algorithm>

namespace Games {

namespace {
// The live points of a list; a destroyed point that never saw its disable counts as gone.
std::vector<engine::Transform*> LivePoints(const std::vector<engine::Ref<DestinationPoint>>& list) {
  std::vector<engine::Transform*> live;
  for (const auto& point : list)
    if (point) live.push_back(&point->GetTransform());
  return live;
}

// Takes out the first match and keeps the order of the rest; a point that is not listed changes
// nothing.
void Remove(std::vector<engine::Ref<DestinationPoint>>& list, const DestinationPoint* point) {
  auto found = std::find_if(list.begin(), list.end(), [point](const auto& p) { return p.Get() == point; });
  if (found != list.end()) list.erase(found);
}
}  // namespace

std::map<DestinationType, std::vector<engine::Ref<DestinationPoint>>>& DestinationPoint::DestinationPoints() {
  // Built on first use, so the registry exists however early a point asks for it.
  static std::map<DestinationType, std::vector<engine::Ref<DestinationPoint>>> points;
  return points;
}

engine::Transform* DestinationPoint::GetFirstDestination(DestinationType type) {
  auto found = DestinationPoints().find(type);
  if (found == DestinationPoints().end()) return nullptr;
  std::vector<engine::Transform*> live = LivePoints(found->second);
  return live.empty() ? nullptr : live.front();
}

engine::Transform* DestinationPoint::GetLastDestination(DestinationType type) {
  auto found = DestinationPoints().find(type);
  if (found == DestinationPoints().end()) return nullptr;
  // With A and then B enabled this gives B; once B is disabled it gives A again.
  std::vector<engine::Transform*> live = LivePoints(found->second);
  return live.empty() ? nullptr : live.back();
}

bool DestinationPoint::HasDestination(DestinationType type) { return GetLastDestination(type) != nullptr; }

engine::RectTransform* DestinationPoint::RectDestination(DestinationType type, int index) {
  auto found = DestinationPoints().find(type);
  if (found == DestinationPoints().end() || index < 0) return nullptr;
  // The index counts live points: if the first of three was destroyed, index 0 means the second.
  std::vector<engine::Transform*> live = LivePoints(found->second);
  return static_cast<size_t>(index) < live.size() ? live[index]->AsRect() : nullptr;
}

void DestinationPoint::Append() { DestinationPoints()[pointType].push_back(this); }

void DestinationPoint::OnEnable() { Append(); }

void DestinationPoint::OnDisable() {
  auto found = DestinationPoints().find(pointType);
  if (found != DestinationPoints().end()) Remove(found->second, this);
}

void DestinationPoint::SetPointType(DestinationType type) {
  auto found = DestinationPoints().find(pointType);
  if (found != DestinationPoints().end()) {
    // Must happen before `pointType` changes, while `found` still refers to the old list. Setting
    // the same type again on an enabled point therefore moves it to the back and makes it the
    // newest.
    Remove(found->second, this);
    if (found->second.empty()) DestinationPoints().erase(found);
  }
  pointType = type;
  // A disabled point joins its new list when it is enabled again.
  if (IsActiveAndEnabled()) Append();
}

DestinationPoint& DestinationPoint::SetDestinationPoint(DestinationType type) {
  SetPointType(type);
  return *this;
}

}  // namespace Games
