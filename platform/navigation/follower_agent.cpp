/*
 * Plans a path when a destination is set, or in the late update when the old plan no longer holds,
 * then walks along its corners by the frame's distance. The grid and its version are remembered
 * with the plan, so a change of either leads to a new search. An infinite destination means there
 * is none.
 */
#include "platform/navigation/follower_agent.h"

#include <algorithm>
#include <cmath>

#include "platform/navigation/nav_grid.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"

namespace engine {

namespace {
// Absorbs the rounding left when a walk ends at the stop distance, so that arrival is still
// reported.
constexpr float kArrivalSlack = 1e-4f;
}

bool FollowerAgent::HasDestination() const {
  return std::isfinite(destination_.x) && std::isfinite(destination_.y);
}

Vec2 FollowerAgent::Position() const { return Vec2(GetTransform().Position()); }

void FollowerAgent::SetDestination(Vec2 point) {
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
    ClearDestination();
    return;
  }
  NavGrid* grid = NavGrid::Active();
  // Version() first applies pending obstacle changes, so a cell blocked since the last plan
  // already makes the path out of date here.
  bool current = planned_ && grid == grid_.Get() && (!grid || grid->Version() == gridVersion_);
  if (current && point == destination_) return;
  destination_ = point;
  // A destination that moved within sight of the last corner still ahead keeps the path and only moves
  // its end: a unit chasing a moving target does not search again every frame.
  if (current && grid && path_.size() >= 2 && path_.size() - 2 >= next_) {
    if (grid->LineOfSight(path_[path_.size() - 2], point)) {
      path_.back() = point;
      return;
    }
  }
  Plan();
}

void FollowerAgent::ClearDestination() {
  destination_ = {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
  DropPath();
}

void FollowerAgent::Teleport(Vec2 point) {
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) return;
  // With no walkable cell on the grid, the point is used as given.
  if (NavGrid* grid = NavGrid::Active()) point = grid->NearestWalkable(point).value_or(point);
  GetTransform().SetPosition(point);
  DropPath();
}

void FollowerAgent::DropPath() {
  path_.clear();
  next_ = 0;
  planned_ = false;
  speed_ = 0;
  velocity_ = {0, 0};
}

void FollowerAgent::SetStopped(bool stopped) {
  stopped_ = stopped;
  if (stopped) {
    speed_ = 0;
    velocity_ = {0, 0};
  }
}

void FollowerAgent::Plan() {
  path_.clear();
  // Corner 0 is where the agent stands, so walking starts towards corner 1.
  next_ = 1;
  planned_ = true;
  NavGrid* grid = NavGrid::Active();
  grid_ = grid;
  Vec2 from = Position();
  if (grid) {
    gridVersion_ = grid->Version();
    // The path stays empty when the grid has no walkable cell. The plan still counts as made, so
    // the search is not repeated each frame but waits for a new destination or a grid change.
    grid->FindPath(from, destination_, path_);
  } else {
    path_ = {from, destination_};
  }
}

float FollowerAgent::RemainingLength(Vec2 from) const {
  if (next_ >= path_.size()) return 0;
  // The straight way to the next corner plus the legs after it: from (0,0) with corners (3,0) and
  // (3,4) ahead, 3 + 4 = 7.
  float length = glm::length(path_[next_] - from);
  for (size_t i = next_ + 1; i < path_.size(); ++i) length += glm::length(path_[i] - path_[i - 1]);
  return length;
}

bool FollowerAgent::ReachedDestination() const {
  return HasPath() && RemainingLength(Position()) <= stopDistance_ + kArrivalSlack;
}

void FollowerAgent::LateUpdate() {
  if (HasDestination()) {
    NavGrid* grid = NavGrid::Active();
    if (!planned_ || grid != grid_.Get() || (grid && grid->Version() != gridVersion_)) Plan();
  }
  // Cleared before the early returns, so a frame without movement reports no velocity; a frame of
  // zero time still keeps the speed reached.
  velocity_ = {0, 0};
  float dt = Time::DeltaTime();
  if (stopped_ || path_.empty()) {
    speed_ = 0;
    return;
  }
  if (dt <= 0) return;
  Vec2 position = Position();
  float room = RemainingLength(position) - stopDistance_;
  if (room <= 0) {
    speed_ = 0;
    return;
  }
  float desired = maxSpeed_;
  if (std::isfinite(acceleration_)) {
    // Never faster than it can still brake to a halt at the stop distance.
    desired = std::min(desired, std::sqrt(2 * acceleration_ * room));
    // Braking from speed v takes v*v / (2 * acceleration): with acceleration 2 and 4 units of
    // room, the limit is sqrt(16) = 4. Speed builds up gradually but drops to the limit at once.
    speed_ = speed_ < desired ? std::min(desired, speed_ + acceleration_ * dt) : desired;
  } else {
    speed_ = desired;
  }
  float step = std::min(speed_ * dt, room);
  Vec2 direction{0, 0};
  while (step > 0 && next_ < path_.size()) {
    Vec2 toCorner = path_[next_] - position;
    float length = glm::length(toCorner);
    if (length > 0) direction = toCorner / length;
    // What is left of the step carries on past the corner, so a fast agent loses no distance at
    // turns; a corner at zero distance is passed and the direction kept.
    if (length <= step) {
      position = path_[next_];
      step -= length;
      ++next_;
    } else {
      position += direction * step;
      step = 0;
    }
  }
  velocity_ = direction * speed_;
  GetTransform().SetPosition(position);
}

}  // namespace engine
