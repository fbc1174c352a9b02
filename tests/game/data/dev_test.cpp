/*
 * Runs the developer commands by name with text arguments, as a driver would send them, and checks
 * the wallet, the forge experience, the inventory and the campaign progress. The fixture loads the
 * shipped tables and then registers the commands, which has to happen before the first Run. Wrong
 * arguments must throw std::invalid_argument and leave the values as they were.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/dev/hack_game.h"
#include "game/data/forge/so_rarity_config_data.h"
#include "game/data/inventory/inventory_controller.h"
#include "game/data/player/player_model.h"
#include "platform/base/dev_commands.h"
#include "platform/scene/world.h"
#include "tests/game/data/table_fixture.h"

namespace Games::tests {
namespace {

using engine::DevCommands;
using Scripts::Model::PlayerModel;
using Args = std::vector<std::string>;

class DevCommandsTest : public ShippedContentTest {
 protected:
  void SetUp() override {
    ShippedContentTest::SetUp();
    levels = SORarityConfigData::Instance();
    ASSERT_NE(levels, nullptr);
    // A requirement of 0 would make the fill tests pass without showing that the command does
    // something.
    ASSERT_GT(levels->GetCurrentLootExpLevelUp(0), 0);
    RegisterDevCommands();
  }
  ExperienceLevelRarityDataSave& Forge() { return levels->ExperienceLevelRarityDataSave(); }

  SORarityConfigData* levels = nullptr;
};

TEST_F(DevCommandsTest, TheDriversLinesReachTheWalletAndTheForge) {
  DevCommands::Run("AddCurrency", {"Gem", "100"});
  DevCommands::Run("AddResources", {"Brick", "50"});
  DevCommands::Run("AddResources", {"Bone", "7"});
  EXPECT_EQ(PlayerModel::PlayerGem().Value(), 100.f);
  EXPECT_EQ(PlayerModel::PlayerBrick().Value(), 50.f);
  EXPECT_EQ(PlayerModel::PlayerBone().Value(), 7.f);

  DevCommands::Run("AddLootExp", {"30"});
  EXPECT_EQ(Forge().LootExp, 30);
  // The command tops up the 30 already there to the requirement; it does not add a whole
  // requirement to them.
  DevCommands::Run("FillLootExpForLevelUp", {});
  EXPECT_EQ(Forge().LootExp, levels->GetCurrentLootExpLevelUp(0));
  EXPECT_TRUE(levels->CanLevelRarityUp());
}

TEST_F(DevCommandsTest, TheTestDropEquipsACommonItemAtLevelOne) {
  DevCommands::Run("TestDropEquipment", {});
  const auto& items = InventoryController::Instance()->InventoryDataSave().equipmentsHad;
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->EquipRarityType, EquipRarityType::Common);
  EXPECT_EQ(items[0]->Level, 1);
}

TEST_F(DevCommandsTest, FillingAMetRequirementAddsNothing) {
  const int64_t needed = levels->GetCurrentLootExpLevelUp(0);
  Forge().LootExp = needed + 5;
  // Experience above the requirement is neither raised nor cut back, so the extra 5 stay.
  HackGame::FillLootExpForLevelUp();
  EXPECT_EQ(Forge().LootExp, needed + 5);
}

// The wave is also held to the level's last wave: the shipped levels have five.
TEST_F(DevCommandsTest, TheStageIsGivenOneBased) {
  struct Case {
    Args args;
    int level, wave;
  };
  // Level and wave are given from 1 and kept from 0, so "2 3" becomes 1 and 2. "-4 7" would be -5
  // and 6, which are held to 0 and to 4, the index of the fifth wave.
  const Case cases[] = {{{"0", "0"}, 0, 0}, {{"1", "1"}, 0, 0}, {{"2", "3"}, 1, 2}, {{"-4", "7"}, 0, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    DevCommands::Run("SetCampaignLevelWave", c.args);
    EXPECT_EQ(PlayerModel::ProgressData().CurrentLevel, c.level);
    EXPECT_EQ(PlayerModel::ProgressData().CurrentWave, c.wave);
    // A record created anew shows that the command also saved the progress.
    EXPECT_EQ(Scripts::Model::PlayerProgressData::Create().CurrentLevel, c.level);
  }
}

TEST_F(DevCommandsTest, BadArgumentsFailAndChangeNothing) {
  // The cases cover an unknown name, trailing letters, a missing argument, a name in the wrong
  // case, empty text, a fraction, an argument too many and a stage without its wave.
  const std::pair<const char*, Args> cases[] = {
      {"AddCurrency", {"Gold", "10"}},
      {"AddCurrency", {"Gem", "10x"}},
      {"AddCurrency", {"Gem"}},
      {"AddResources", {"brick", "5"}},
      {"AddLootExp", {""}},
      {"AddLootExp", {"1.5"}},
      {"FillLootExpForLevelUp", {"1"}},
      {"SetCampaignLevelWave", {"3"}},
  };
  for (const auto& [name, args] : cases) {
    SCOPED_TRACE(name);
    EXPECT_THROW(DevCommands::Run(name, args), std::invalid_argument);
  }
  EXPECT_EQ(PlayerModel::PlayerGem().Value(), 0.f);
  EXPECT_EQ(PlayerModel::PlayerBrick().Value(), 0.f);
  EXPECT_EQ(Forge().LootExp, 0);
  EXPECT_EQ(PlayerModel::ProgressData().CurrentLevel, 0);
}

}  // namespace
}  // namespace Games::tests
