/*
 * Passes both questions on to the mastery manager, with neutral answers, 0 and 1, while no manager
 * exists.
 */
#include "game/data/mastery/mastery_controller.h"

#include <algorithm>

#include "game/data/mastery/mastery_manager.h"
#include "platform/base/numbers.h"

namespace Games {

float MasteryController::GetEffectValue(MasteryType type) const {
  MasteryManager* manager = MasteryManager::Instance();
  return manager ? manager->GetEffectValue(type) : 0;
}

int MasteryController::GetAutoLootConcurrentCount() const {
  MasteryManager* manager = MasteryManager::Instance();
  if (!manager) return 1;
  // A locked mastery's effect of 0 becomes 1, and 2.5 becomes 2.
  return std::max(engine::RoundToInt(manager->GetEffectValue(MasteryType::AutoLootSpeed)), 1);
}

}  // namespace Games
