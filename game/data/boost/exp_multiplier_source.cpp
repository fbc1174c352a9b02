/*
 * Supplies the factors of the exp product: the booster sources ask the controller they were built
 * with, while the forge boost looks up the singleton and falls back to a neutral 1.
 */
#include "game/data/boost/exp_multiplier_source.h"

#include <algorithm>

#include "game/data/boost/boost_controller.h"

namespace Games {

// A base of 0.5 counts as 1, so this factor cannot shrink the product.
float BaseExpMultiplierSource::GetMultiplier() const { return std::max(baseMultiplier_, 1.0f); }

float PermanentExpBoosterMultiplierSource::GetMultiplier() const {
  return controller_.GetPermanentBoosterMultiplier();
}

float TemporaryExpBoosterMultiplierSource::GetMultiplier() const {
  return controller_.GetTemporaryBoosterMultiplier();
}

float ForgeBoostExpMultiplierSource::GetMultiplier() const {
  BoostController* controller = BoostController::Instance();
  if (!controller || !controller->IsForgeBoostActive()) return 1;
  const float multiplier = controller->ForgeBoostMultiplier();
  return multiplier <= 0 ? 1 : multiplier;
}

}  // namespace Games
