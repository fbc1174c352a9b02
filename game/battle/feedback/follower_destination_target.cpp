/*
 * Keeps an anchor object at the last destination and sends the follower agent to it.
 * SetDestination moves the anchor before Bind, because Bind reads the target from the anchor's
 * position.
 */
#include "game/battle/feedback/follower_destination_target.h"

#include <limits>

#include "platform/navigation/follower_agent.h"
#include "platform/scene/object.h"

namespace Games {

FollowerDestinationTarget& FollowerDestinationTarget::GetOrAdd(engine::Object& host) {
  return host.GetOrAdd<FollowerDestinationTarget>();
}

void FollowerDestinationTarget::Awake() {
  FindComponents();
  CreateAnchorIfMissing();
}

void FollowerDestinationTarget::FindComponents() {
  // An agent set in advance is kept; if none is found now, the next SetDestination looks again.
  if (!followerEntity) followerEntity = Owner().Get<engine::FollowerAgent>();
}

void FollowerDestinationTarget::CreateAnchorIfMissing() {
  if (_anchor) return;
  // At the root, so that the unit's own movement does not carry its destination along.
  engine::Object& anchor = engine::Object::Create(Owner().Name() + "_DestinationAnchor");
  anchor.GetTransform().SetPosition(Owner().GetTransform().Position());
  _anchor = &anchor;
}

void FollowerDestinationTarget::Bind() {
  engine::FollowerAgent* agent = followerEntity.Get();
  engine::Object* anchor = _anchor.Get();
  // Without an agent the anchor still moves, but IsBound stays false.
  _bound = agent && anchor;
  if (_bound) agent->SetDestination(anchor->GetTransform().Position());
}

void FollowerDestinationTarget::SetDestination(engine::Vec3 position) {
  FindComponents();
  CreateAnchorIfMissing();
  _anchor->GetTransform().SetPosition(position);
  Bind();
}

void FollowerDestinationTarget::ClearDestination() {
  _bound = false;
  if (engine::FollowerAgent* agent = followerEntity.Get()) agent->ClearDestination();
}

void FollowerDestinationTarget::OnDestroy() {
  // Being a root object, the anchor does not go with the unit and has to be destroyed here.
  if (engine::Object* anchor = _anchor.Get()) anchor->Destroy();
}

}  // namespace Games
