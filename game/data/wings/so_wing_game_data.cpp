/*
 * Supplies the wing costs of a tier: a filled row is returned as a copy, and any other
 * non-negative tier gets costs worked out from the defaults.
 */
#include "game/data/wings/so_wing_game_data.h"

#include <string>

#include "core/config_assets.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"

namespace Games {

KX_CONFIG_ASSET(SOWingGameData);

SOWingGameData* SOWingGameData::Instance() { return ScriptableObjectSingleton::Instance(); }

std::optional<WingTierConfig> SOWingGameData::GetTierConfig(int tierIndex) const {
  engine::Log::Info("Wing tier " + std::to_string(tierIndex));
  // Without this test, -1 cast to size_t would miss the rows and reach the defaults with a
  // multiplier of 0, making the tier free.
  if (tierIndex < 0) return std::nullopt;
  if (static_cast<size_t>(tierIndex) < TierConfigs.size() && TierConfigs[tierIndex])
    return *TierConfigs[tierIndex];
  // The craft multiplier is the tier plus one: tier 2 turns the built-in 10 bronze and 5 gold into
  // 30 and 15. Level-up costs stay unscaled because the wing controller multiplies them by level.
  return WingTierConfig{ScaleCosts(&DefaultCraftCosts, engine::SaturatingAdd(tierIndex, 1)),
                        ScaleCosts(&DefaultLevelUpCosts, 1)};
}

std::vector<WingResourceCost> SOWingGameData::ScaleCosts(const std::vector<WingResourceCost>* source,
                                                         int multiplier) {
  std::vector<WingResourceCost> scaled;
  if (!source) return scaled;
  for (const WingResourceCost& cost : *source)
    scaled.push_back({cost.ResourceType, engine::SaturatingMul(cost.Amount, multiplier)});
  return scaled;
}

}  // namespace Games
