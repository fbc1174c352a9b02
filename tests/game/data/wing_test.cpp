/*
 * Covers wing costs, then the wing controller's selecting, crafting, levelling and equipping, and
 * finally the shipped wing tables. A wing's state is kept as an entry in the wing save and, once
 * equipped, as an item in the inventory, so the tests compare both along with what was written to
 * storage. Crafting at a price also draws on the mine's save. Signals go into one list of events,
 * which makes their order part of what is checked.
 */
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/data/inventory/inventory_controller.h"
#include "game/data/inventory/inventory_data_save.h"
#include "game/data/signals/game_signal.h"
#include "game/data/wings/wing_controller.h"
#include "game/mining/mining_controller.h"
#include "tests/game/data/table_fixture.h"

namespace Games {
namespace {

TEST(WingCostTest, DefaultsScaleWithTierAndLevel) {
  SOWingGameData config;
  const std::optional<WingTierConfig> tier2 = config.GetTierConfig(2);
  ASSERT_TRUE(tier2);
  ASSERT_EQ(tier2->CraftCosts.size(), 2u);
  EXPECT_EQ(tier2->CraftCosts[0].ResourceType, MiningResourceType::Bronze);
  // The default craft costs grow with the tier index plus one: 10 * 3 = 30 bronze and 5 * 3 = 15
  // gold for tier 2.
  EXPECT_EQ(tier2->CraftCosts[0].Amount, 30);
  EXPECT_EQ(tier2->CraftCosts[1].ResourceType, MiningResourceType::Gold);
  EXPECT_EQ(tier2->CraftCosts[1].Amount, 15);
  EXPECT_FALSE(config.GetTierConfig(-1));
  // Works on the copy held in `tier2`, so replacing the config's rows further down does not affect
  // it.
  const auto levelCost = [&](int level) {
    return SOWingGameData::ScaleCosts(&tier2->LevelUpCosts,
                                      SOWingGameData::GetRequiredLevelUpCostMultiplier(level));
  };
  EXPECT_EQ(levelCost(0)[0].Amount, 5);
  // The multiplier is the level plus one: 5 * 1 = 5 at level 0 and 5 * 10 = 50 at level 9. A
  // negative level counts as level 0.
  EXPECT_EQ(levelCost(9)[0].Amount, 50);
  EXPECT_EQ(levelCost(-3)[0].Amount, 5);
  EXPECT_TRUE(SOWingGameData::ScaleCosts(nullptr, 3).empty());
  // A null row and a row without costs differ: the first falls back to the defaults, the second
  // makes the tier free.
  config.TierConfigs = {nullptr, std::make_shared<WingTierConfig>()};
  EXPECT_TRUE(config.GetTierConfig(1)->CraftCosts.empty());      // its own row, free
  EXPECT_EQ(config.GetTierConfig(0)->CraftCosts[0].Amount, 10);  // an empty row: the defaults
}

TEST(WingCostTest, EmptyCostListsAreFreeAndCostsNeedTheMine) {
  const std::vector<WingResourceCost> none;
  // A null list and an empty one both cost nothing and succeed even though no mine exists in this
  // test.
  EXPECT_TRUE(WingController::HasEnoughResources(nullptr));
  EXPECT_TRUE(WingController::HasEnoughResources(&none));
  EXPECT_TRUE(WingController::TrySpendResources(&none));
  const std::vector<WingResourceCost> bronze{{MiningResourceType::Bronze, 1}};
  EXPECT_FALSE(WingController::HasEnoughResources(&bronze));  // no mining controller
  EXPECT_FALSE(WingController::TrySpendResources(&bronze));
}

// Five wing tiers; tiers 0 to 3 cost nothing, tier 4 costs the defaults.
class WingTest : public tests::TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    std::string wings;
    for (int tier = 4; tier >= 0; --tier)  // listed out of order: the catalogue sorts by tier
      wings += std::string(wings.empty() ? "" : ",") + R"({"kind": "SOWingEquipData", "Id": "w)" +
               std::to_string(tier) + R"(", "SlotType": "Wing", "RarityType": "Rare", "TierIndex": )" +
               std::to_string(tier) + R"(, "Stats": [{"StatType": "Atk", "Value": 10}]})";
    // The four empty objects give tiers 0 to 3 rows without costs, which makes them free. Tier 4
    // has no row and so takes the default costs. The tables must be loaded before the controller
    // is fetched and used.
    LoadTables({{"SOEquimentGameData",
                 R"({"LstEquipSlotTypes": [{"EquipSlotType": "Wing", "SOEquipDatas": [)" + wings + "]}]}"},
                {"SOWingGameData", R"({"MaxLevel": 3, "TierConfigs": [{}, {}, {}, {}]})"}});
    wings_ = WingController::Instance();
    GameSignal::Game::Wing::OnWingDataChanged.Add([this] { events.push_back("changed"); });
    GameSignal::UI::Wing::OnRefresh.Add([this] { events.push_back("refresh"); });
    GameSignal::Game::Wing::OnWingCrafted.Add(
        [this](int t) { events.push_back("craft " + std::to_string(t)); });
    GameSignal::Game::Wing::OnWingLevelUp.Add(
        [this](int t) { events.push_back("level " + std::to_string(t)); });
    GameSignal::Game::Wing::OnWingEquipped.Add(
        [this](int t) { events.push_back("equip " + std::to_string(t)); });
    GameSignal::Game::Wing::OnWingUnequipped.Add([this] { events.push_back("unequip"); });
  }
  // Builds a fresh save from storage instead of reading the controller's own copy, so a check on
  // it proves that the change was written.
  static WingDataSave Reloaded() { return Korvex::Core::BaseDataSave<WingDataSave>::Create(); }

  WingController* wings_ = nullptr;
  std::vector<std::string> events;
};

TEST_F(WingTest, SelectionWrapsAroundTheCatalogue) {
  ASSERT_EQ(wings_->GetWingCatalog().size(), 5u);
  EXPECT_EQ(wings_->GetWingAtTier(2)->Id, "w2");
  EXPECT_EQ(wings_->GetWingAtTier(5), nullptr);
  // Wraps below zero: -1 in a catalogue of five becomes 4.
  wings_->SetSelectedTierIndex(-1);
  EXPECT_EQ(wings_->SelectedTierIndex(), 4);
  EXPECT_EQ(events, (std::vector<std::string>{"changed", "refresh"}));
  // 7 wraps to 7 - 5 = 2. The silent form raises no signal, so the event count stays at 2, yet the
  // choice is stored all the same.
  wings_->SetSelectedTierIndexSilent(7);
  EXPECT_EQ(wings_->SelectedTierIndex(), 2);
  EXPECT_EQ(wings_->GetSelectedWingData()->Id, "w2");
  EXPECT_EQ(events.size(), 2u);
  EXPECT_EQ(Reloaded().selectedTierIndex, 2);
}

TEST_F(WingTest, CraftLevelAndEquipMoveTheEntryAndTheItemTogether) {
  EXPECT_FALSE(wings_->TryLevelUpTier(1));  // not crafted
  EXPECT_FALSE(wings_->TryEquipTier(1));
  EXPECT_FALSE(wings_->TryCraftTier(4));  // the default costs need mined resources
  // There are five tiers, so index 9 names no wing and the attempt is refused.
  EXPECT_FALSE(wings_->TryCraftTier(9));
  ASSERT_TRUE(wings_->TryCraftTier(1));
  // The general signals come first and the specific one last; levelling is left out of the exact
  // check, while equipping and unequipping follow the same order.
  EXPECT_EQ(events, (std::vector<std::string>{"changed", "refresh", "craft 1"}));
  ASSERT_TRUE(wings_->TryLevelUpTier(1));
  EXPECT_EQ(wings_->GetWingLevel(1), 1);
  events.clear();
  ASSERT_TRUE(wings_->TryEquipTier(1));
  EXPECT_EQ(events, (std::vector<std::string>{"changed", "refresh", "equip 1"}));
  InventoryController* inventory = InventoryController::Instance();
  // The item takes over the level the entry had when it was equipped.
  EXPECT_EQ(inventory->GetEquipment(EquipSlotType::Wing)->Level, 1);
  EXPECT_TRUE(wings_->IsTierEquipped(1));
  // Levelling an equipped wing has to raise the item and the stored entry together, here from 1 to
  // 2; otherwise the two would drift apart.
  ASSERT_TRUE(wings_->TryLevelUpTier(1));
  EXPECT_EQ(inventory->GetEquipment(EquipSlotType::Wing)->Level, 2);
  EXPECT_EQ(Reloaded().GetById("w1")->Level, 2);
  // Still a single stored item: levelling updates the equipped one and does not add another.
  EXPECT_EQ(Korvex::Core::BaseDataSave<InventoryDataSave>::Create().equipmentsHad.size(), 1u);
  ASSERT_TRUE(wings_->TryLevelUpTier(1));
  EXPECT_FALSE(wings_->CanLevelUpTier(1));  // at the maximum of 3
  EXPECT_FALSE(wings_->TryLevelUpTier(1));
  events.clear();
  ASSERT_TRUE(wings_->TryUnequipWing());
  EXPECT_EQ(events, (std::vector<std::string>{"changed", "refresh", "unequip"}));
  // With nothing equipped there is nothing to remove, and the call reports failure.
  EXPECT_FALSE(wings_->TryUnequipWing());
  EXPECT_EQ(wings_->GetWingLevel(1), 3);  // the entry's level once unequipped
}

// Tier 4 costs the defaults scaled by its tier: 50 bronze and 25 gold, paid from the mine.
TEST_F(WingTest, CraftingPaysWithTheMinesResources) {
  MiningController* mine = MiningController::Instance();
  mine->MiningDataSave().AddCollectedResource(MiningResourceType::Bronze, 60);
  // One gold short of the 25 needed, while the bronze is sufficient. The costs must be checked as
  // a whole before any is taken, or the failed attempt would already have used up bronze.
  mine->MiningDataSave().AddCollectedResource(MiningResourceType::Gold, 24);
  EXPECT_FALSE(wings_->CanCraftTier(4));
  EXPECT_FALSE(wings_->TryCraftTier(4));
  EXPECT_EQ(mine->MiningDataSave().GetCollectedAmount(MiningResourceType::Bronze), 60);  // nothing paid
  mine->MiningDataSave().AddCollectedResource(MiningResourceType::Gold, 1);
  EXPECT_TRUE(wings_->CanCraftTier(4));
  ASSERT_TRUE(wings_->TryCraftTier(4));
  // 60 - 50 leaves 10 bronze, and 24 + 1 - 25 leaves no gold.
  EXPECT_EQ(mine->MiningDataSave().GetCollectedAmount(MiningResourceType::Bronze), 10);
  EXPECT_EQ(mine->MiningDataSave().GetCollectedAmount(MiningResourceType::Gold), 0);
  // Read back from storage, so the payment is shown to be saved as well as applied in memory.
  const MiningDataSave stored = MiningDataSave::Create();
  EXPECT_EQ(stored.GetCollectedAmount(MiningResourceType::Bronze), 10);
  EXPECT_TRUE(wings_->IsTierUnlocked(4));
}

class WingContentTest : public tests::ShippedContentTest {};

TEST_F(WingContentTest, EveryShippedTierHasOneResourcePerCostList) {
  WingController* wings = WingController::Instance();
  const SOWingGameData* config = SOWingGameData::Instance();
  ASSERT_NE(config, nullptr);
  const std::vector<SOWingEquipData*> catalogue = wings->GetWingCatalog();
  ASSERT_GE(catalogue.size(), 5u);
  std::ifstream iconsFile(Korvex::Core::tests::RepoContentDir() / "art/icons.json");
  const nlohmann::json icons = nlohmann::json::parse(iconsFile)["icons"];
  // Gathers the resource kinds over all tiers and both cost lists. Three distinct kinds at the end
  // mean that no mined resource goes unused by wings.
  std::set<MiningResourceType> used;
  for (int tier = 0; tier < static_cast<int>(catalogue.size()); ++tier) {
    SCOPED_TRACE(catalogue[tier]->Id);
    // Searching backwards from position 0 can match at the start alone, so this is a prefix test.
    EXPECT_EQ(catalogue[tier]->IconSprite.rfind("wing_", 0), 0u);
    EXPECT_TRUE(icons.contains(catalogue[tier]->IconSprite));
    // Stops the test before the row is indexed, because the catalogue and the config rows are
    // separate tables whose lengths may differ.
    ASSERT_LT(static_cast<size_t>(tier), config->TierConfigs.size());
    ASSERT_NE(config->TierConfigs[tier], nullptr);  // every tier has its own row
    for (const std::vector<WingResourceCost>* costs :
         {&config->TierConfigs[tier]->CraftCosts, &config->TierConfigs[tier]->LevelUpCosts}) {
      // Must be fatal: the next lines read the first element, which an empty list does not have.
      ASSERT_EQ(costs->size(), 1u);
      EXPECT_GT((*costs)[0].Amount, 0);
      used.insert((*costs)[0].ResourceType);
    }
  }
  EXPECT_EQ(used.size(), 3u);
}

}  // namespace
}  // namespace Games
