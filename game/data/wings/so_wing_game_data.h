// The wing costs: crafting each tier and levelling it, paid in mining resources; tiers without a row of
// their own use the defaults, crafting scaled by the tier.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/scriptable_object_singleton.h"
#include "game/mining/mining_resource_type.h"
#include "platform/base/numbers.h"

namespace Games {

struct WingResourceCost {
  MiningResourceType ResourceType = MiningResourceType::Bronze;
  int Amount = 0;
};
BOOST_DESCRIBE_STRUCT(WingResourceCost, (), (ResourceType, Amount))

struct WingTierConfig {
  std::vector<WingResourceCost> CraftCosts;
  std::vector<WingResourceCost> LevelUpCosts;
};
BOOST_DESCRIBE_STRUCT(WingTierConfig, (), (CraftCosts, LevelUpCosts))

struct SOWingGameData : Korvex::Core::ScriptableObjectSingleton<SOWingGameData> {
  // Defined beside the class's registration, so that every user links it in.
  static SOWingGameData* Instance();

  int MaxLevel = 50;
  // The forge level (0-based) from which the wing slot opens the wing screen.
  int LevelUnlock = 5;
  std::vector<WingResourceCost> DefaultCraftCosts{{MiningResourceType::Bronze, 10},
                                                  {MiningResourceType::Gold, 5}};
  std::vector<WingResourceCost> DefaultLevelUpCosts{{MiningResourceType::Bronze, 5}};
  // Row index = tier; an empty row falls back to the defaults.
  std::vector<std::shared_ptr<WingTierConfig>> TierConfigs;

  // Nothing for a negative tier.
  std::optional<WingTierConfig> GetTierConfig(int tierIndex) const;
  static std::vector<WingResourceCost> ScaleCosts(const std::vector<WingResourceCost>* source,
                                                  int multiplier);
  static int GetRequiredLevelUpCostMultiplier(int currentLevel) {
    return std::max(engine::SaturatingAdd(currentLevel, 1), 1);
  }
};
BOOST_DESCRIBE_STRUCT(SOWingGameData, (),
                      (MaxLevel, LevelUnlock, DefaultCraftCosts, DefaultLevelUpCosts, TierConfigs))

}  // namespace Games
