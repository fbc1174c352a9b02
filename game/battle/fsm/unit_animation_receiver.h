// Put beside a unit's animator (the unit's visual child) so that the clips' events reach the unit's states:
// the attack strike and end go to the attack state, the end of the death clip to the die state.
#pragma once

#include <string>

#include "platform/animation/animator.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Games {

class BaseCharacterStateMachine;

class UnitAnimationReceiver : public engine::Component, public engine::IAnimationEventReceiver {
 public:
  // Found in the parents on the first event when empty.
  engine::Ref<BaseCharacterStateMachine> stateMachine;

  void OnAnimationEvent(const std::string& name) override;
};

}  // namespace Games
