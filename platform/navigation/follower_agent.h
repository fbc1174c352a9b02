// Walks its object to a destination along paths of the active navigation grid, or in a straight line
// when no grid is present. It moves in the late update, after the state machines have chosen where to go,
// by scaled frame time, and comes to rest within its stop distance of the path's end. A destination on a
// blocked or unreachable point is replaced by the nearest reachable walkable one, and so is a teleport
// onto a blocked point (by the nearest walkable one).
#pragma once

#include <limits>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace engine {

class NavGrid;

class FollowerAgent : public Component {
 public:
  float MaxSpeed() const { return maxSpeed_; }
  void SetMaxSpeed(float speed) { maxSpeed_ = speed > 0 ? speed : 0; }
  float StopDistance() const { return stopDistance_; }
  void SetStopDistance(float distance) { stopDistance_ = distance > 0 ? distance : 0; }
  // Used by the game to keep units apart; the agent itself does not read it.
  float Radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius > 0 ? radius : 0; }
  // Units per second squared for speeding up and slowing to a halt; infinite (the default, and what 0 or
  // less stands for) walks at full speed from the first frame and stops dead.
  float Acceleration() const { return acceleration_; }
  void SetAcceleration(float acceleration) {
    acceleration_ = acceleration > 0 ? acceleration : std::numeric_limits<float>::infinity();
  }

  // The point asked for; infinite in both coordinates when there is none.
  Vec2 Destination() const { return destination_; }
  bool HasDestination() const;
  // Plans the path at once. A point that is not finite clears the destination.
  void SetDestination(Vec2 point);
  void SetDestination(Vec3 point) { SetDestination(Vec2(point)); }
  void ClearDestination();

  // Places the object at the point, or at the nearest walkable point when it is blocked, and drops the
  // path; a destination still set is planned again from there at the next movement step.
  void Teleport(Vec2 point);
  void Teleport(Vec3 point) { Teleport(Vec2(point)); }

  // A path to the destination is planned (it stays planned after arrival).
  bool HasPath() const { return !path_.empty(); }
  // A path is planned and the object is within the stop distance of its end.
  bool ReachedDestination() const;
  // Where the path ends: the destination, or the nearest reachable walkable point to it.
  Vec2 EndPoint() const { return path_.empty() ? destination_ : path_.back(); }
  // The planned corners, from where the agent stood when it planned to the end point.
  const std::vector<Vec2>& Path() const { return path_; }
  Vec2 Velocity() const { return velocity_; }

  // A stopped agent keeps its destination and path but does not move until it is resumed.
  bool IsStopped() const { return stopped_; }
  void SetStopped(bool stopped);

 protected:
  void LateUpdate() override;

 private:
  Vec2 Position() const;
  void Plan();
  // Forgets the path and comes to a halt; a destination still set is planned again at the next step.
  void DropPath();
  float RemainingLength(Vec2 from) const;

  float maxSpeed_ = 1;
  float stopDistance_ = 0;
  float radius_ = 0.5f;
  float acceleration_ = std::numeric_limits<float>::infinity();
  Vec2 destination_{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
  std::vector<Vec2> path_;
  size_t next_ = 0;  // the corner of path_ walked to now
  Ref<NavGrid> grid_;
  uint64_t gridVersion_ = 0;
  bool planned_ = false;  // the path was planned for the current destination and grid
  bool stopped_ = false;
  float speed_ = 0;
  Vec2 velocity_{0, 0};
};

}  // namespace engine
