/*
 * Forwards a component's transform and name queries to its owning object, and passes changes of
 * enabled state, destruction and routines on to World and Routines. The flags kept here decide
 * whether a request goes any further.
 */
#include "platform/scene/component.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return owner_->GetTransform(); }
RectTransform* Component::Rect() const { return owner_->Rect(); }
const std::string& Component::Name() const { return owner_->Name(); }

bool Component::IsActiveAndEnabled() const { return enabled_ && owner_ && owner_->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // While the object is being built or is inactive, only the flag changes and no hooks are asked
  // for.
  if (!owner_ || owner_->building_ || !owner_->ActiveInHierarchy()) return;
  if (enabled) {
    World::Awaken(*this);
  } else {
    World::Disable(*this);
  }
}

void Component::Destroy() {
  if (destroying_) return;
  World::QueueDestroy(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!owner_ || !owner_->ActiveInHierarchy() || destroying_) return {};
  return Routines::Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
  handle.Stop();
  handle.Clear();
}

void Component::StopAllRoutines() { Routines::StopOwnedBy(*this); }

}  // namespace engine
