/*
 * Changes currencies, resources, loot exp, campaign progress and mining stock directly, and
 * exposes these changes and a few pet and inventory actions as text commands. A command's lambda
 * first checks the argument count, then turns the texts into numbers and enum members, and only
 * then calls the game. Bad input leaves the lambda as std::invalid_argument, while an empty string
 * is its normal result. The HackGame methods check the singletons they look up themselves and skip
 * the work when one is absent.
 */
#include "game/data/dev/hack_game.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/enum_extension.h"
#include "game/battle/campaign/so_campaign_data.h"
#include "game/battle/controller/battle_controller.h"
#include "game/data/forge/so_rarity_config_data.h"
#include "game/data/inventory/inventory_controller.h"
#include "game/data/pets/pet_controller.h"
#include "game/data/player/player_model.h"
#include "game/data/wallet/currency_ctrl.h"
#include "game/data/wallet/resources_ctrl.h"
#include "game/mining/mining_controller.h"
#include "platform/base/dev_commands.h"

namespace Games {

void HackGame::AddCurrency(PlayerCurrencyType currencyType, int value) {
  CurrencyCtrl::AddCurrency(currencyType, static_cast<float>(value), "");
}

void HackGame::AddResources(PlayerResourcesType currencyType, int value) {
  ResourcesCtrl::AddResources(currencyType, static_cast<float>(value), "");
}

// Without the level table this does nothing, and the command still returns its empty string.
void HackGame::AddLootExp(int value) {
  if (SORarityConfigData* levels = SORarityConfigData::Instance()) levels->AddLootExp(value);
}

// Reads the stored exp and the level's requirement, then adds the gap: with 500 needed and 120
// held it adds 380. A negative stored value counts as 0, so the gap is at most the requirement
// itself.
void HackGame::FillLootExpForLevelUp() {
  SORarityConfigData* levels = SORarityConfigData::Instance();
  if (!levels) return;
  const ExperienceLevelRarityDataSave& record = levels->ExperienceLevelRarityDataSave();
  const int64_t needed = levels->GetCurrentLootExpLevelUp(record.LevelRarity);
  // The requirement is never negative, so the difference cannot overflow.
  const int64_t missing = std::max<int64_t>(0, needed - std::max<int64_t>(0, record.LootExp));
  // The gap is computed in 64 bits and capped at the largest int before the cast, which could
  // otherwise change its value.
  if (missing > 0)
    levels->AddLootExp(static_cast<int>(std::min<int64_t>(missing, std::numeric_limits<int>::max())));
}

void HackGame::SetCampaignLevelWave(int level, int wave) {
  // Progress counts from 0, so shown level 3, wave 2 becomes stage 2, wave 1. An input of 0 also
  // ends at 0 instead of -1.
  const int stageLevel = std::max(0, level - 1);
  int stageWave = std::max(0, wave - 1);
  if (const SOCampaignData* campaign = SOCampaignData::Instance())
    stageWave = std::min(stageWave, std::max(0, campaign->GetTotalWave(stageLevel)));
  // Progress is set whether or not a battle controller exists; without one, no battle is started
  // here.
  Scripts::Model::PlayerModel::ProgressData().SetStage(stageLevel, stageWave);
  if (BattleController::IsInitialized())
    BattleController::Instance()->StartFlow(BattleType::Camp, stageLevel, stageWave);
}

void HackGame::AddMiningResource(MiningResourceType ResourceType, int amount) {
  if (MiningController* mining = MiningController::Instance())
    mining->MiningDataSave().AddCollectedResource(ResourceType, amount);
}

namespace {

using Args = std::vector<std::string>;

// Has to run before a command indexes its arguments, since the exact count is what keeps args[0]
// and args[1] in range.
void NeedArgs(const Args& args, size_t count, const char* usage) {
  if (args.size() != count) throw std::invalid_argument(std::string("usage: ") + usage);
}

// Accepts a minus sign but no plus sign or leading space, as std::from_chars does.
int ReadInt(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, value);
  // Parsing stops at the first character that is not a digit, so "12x" reads 12 but leaves `at`
  // short of the end and is refused. A number outside the int range comes back as an error.
  if (text.empty() || error != std::errc() || at != end)
    throw std::invalid_argument("not a whole number: " + text);
  return value;
}

template <Korvex::Core::DescribedEnum T>
T ReadName(const std::string& text) {
  // The name is checked first, so an unknown one never reaches the conversion.
  if (!Korvex::Core::EnumExtension::IsDefined<T>(text)) throw std::invalid_argument("unknown name: " + text);
  return Korvex::Core::EnumExtension::ToEnum<T>(text);
}

}  // namespace

void RegisterDevCommands() {
  engine::DevCommands::Register("AddCurrency", [](const Args& args) {
    NeedArgs(args, 2, "AddCurrency TYPE AMOUNT");
    // Both arguments are converted before the call starts, so a bad amount after a good type adds
    // nothing.
    HackGame::AddCurrency(ReadName<PlayerCurrencyType>(args[0]), ReadInt(args[1]));
    return std::string();
  });
  engine::DevCommands::Register("AddResources", [](const Args& args) {
    NeedArgs(args, 2, "AddResources TYPE AMOUNT");
    HackGame::AddResources(ReadName<PlayerResourcesType>(args[0]), ReadInt(args[1]));
    return std::string();
  });
  engine::DevCommands::Register("AddLootExp", [](const Args& args) {
    NeedArgs(args, 1, "AddLootExp AMOUNT");
    HackGame::AddLootExp(ReadInt(args[0]));
    return std::string();
  });
  engine::DevCommands::Register("FillLootExpForLevelUp", [](const Args& args) {
    NeedArgs(args, 0, "FillLootExpForLevelUp");
    HackGame::FillLootExpForLevelUp();
    return std::string();
  });
  engine::DevCommands::Register("EquipPet", [](const Args& args) {
    NeedArgs(args, 2, "EquipPet PET_ID SLOT");
    PetController* pets = PetController::Instance();
    // A missing controller and a refused equip end in the same exception; the numbers are parsed
    // only when the controller exists.
    if (!pets || !pets->TryEquip(ReadInt(args[0]), ReadInt(args[1])))
      throw std::invalid_argument("the pet is not unlocked or the slot does not exist");
    return std::string();
  });
  engine::DevCommands::Register("UnequipPet", [](const Args& args) {
    NeedArgs(args, 1, "UnequipPet PET_ID");
    PetController* pets = PetController::Instance();
    if (!pets || !pets->TryUnequip(ReadInt(args[0]))) throw std::invalid_argument("the pet is not equipped");
    return std::string();
  });
  engine::DevCommands::Register("TestDropEquipment", [](const Args& args) {
    NeedArgs(args, 0, "TestDropEquipment");
    InventoryController* inventory = InventoryController::Instance();
    if (!inventory) throw std::invalid_argument("there is no inventory");
    inventory->TestDropEquipment();
    return std::string();
  });
  engine::DevCommands::Register("SetCampaignLevelWave", [](const Args& args) {
    NeedArgs(args, 2, "SetCampaignLevelWave LEVEL WAVE");
    HackGame::SetCampaignLevelWave(ReadInt(args[0]), ReadInt(args[1]));
    return std::string();
  });
  engine::DevCommands::Register("AddMiningResource", [](const Args& args) {
    NeedArgs(args, 2, "AddMiningResource TYPE AMOUNT");
    HackGame::AddMiningResource(ReadName<MiningResourceType>(args[0]), ReadInt(args[1]));
    return std::string();
  });
}

}  // namespace Games
