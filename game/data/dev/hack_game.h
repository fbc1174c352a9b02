// Developer commands for trying the economy and the campaign. The shipped game never reaches them: only the
// playtest driver registers them, by name, for its `dev NAME ARGS` lines.
#pragma once

#include "game/data/wallet/player_currency_type.h"
#include "game/mining/mining_resource_type.h"
#include "platform/scene/component.h"

namespace Games {

class HackGame : public engine::Component {
 public:
  static void AddCurrency(PlayerCurrencyType currencyType, int value);
  static void AddResources(PlayerResourcesType currencyType, int value);
  // Through the forge level, multipliers included.
  static void AddLootExp(int value);
  // Adds what the current forge level still needs (the multipliers may add more); nothing when it is met.
  static void FillLootExpForLevelUp();
  // Takes the shown, 1-based level and wave.
  static void SetCampaignLevelWave(int level, int wave);
  // Into the mining record, unsaved: the next save of the mine stores it.
  static void AddMiningResource(MiningResourceType ResourceType, int amount);
};

// Registers AddCurrency, AddResources, AddLootExp, FillLootExpForLevelUp, SetCampaignLevelWave and
// AddMiningResource with
// engine::DevCommands. Arguments are checked: a wrong count, an unknown name or a number that does not
// read whole throws std::invalid_argument and runs nothing.
void RegisterDevCommands();

}  // namespace Games
