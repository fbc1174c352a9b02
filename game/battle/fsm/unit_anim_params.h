// The three boolean animator parameters that the unit states steer. Idle and walking both play under IsIdle.
#pragma once

#include <cstdint>

#include "platform/animation/animator_controller.h"

namespace Games {

class UnitAnimParams {
 public:
  static inline const uint32_t IsIdle = engine::AnimatorController::ParameterId("IsIdle");
  static inline const uint32_t IsAttacking = engine::AnimatorController::ParameterId("IsAttacking");
  static inline const uint32_t IsDying = engine::AnimatorController::ParameterId("IsDying");
};

}  // namespace Games
