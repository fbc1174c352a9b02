// The hidden anchor that gives a unit's follower agent its destination. The anchor is a root object of its
// own, so the unit's movement does not carry it; clearing the destination leaves it where it was.
#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace engine {
class FollowerAgent;
class Object;
}  // namespace engine

namespace Games {

class FollowerDestinationTarget : public engine::Component {
 public:
  engine::Ref<engine::FollowerAgent> followerEntity;

  static FollowerDestinationTarget& GetOrAdd(engine::Object& host);

  void SetDestination(engine::Vec3 position);
  void ClearDestination();
  engine::Object* Anchor() const { return _anchor.Get(); }
  bool IsBound() const { return _bound; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void FindComponents();
  void CreateAnchorIfMissing();
  // Walks the agent to the anchor.
  void Bind();

  engine::Ref<engine::Object> _anchor;
  bool _bound = false;
};

}  // namespace Games
