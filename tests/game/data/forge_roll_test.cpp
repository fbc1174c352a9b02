/*
 * Checks how a forge roll picks an item and how the auto-forge filter judges it. A roll draws a
 * number against the summed weights of the current level to choose a rarity, draws a forge slot,
 * and takes an item of that rarity from the slot, or nothing if the slot has none. The small
 * catalogue makes each rarity recognisable by its item ids. Tests swap the weights of the single
 * level in place, so tables must be loaded first, and the generator is seeded to make the draws
 * repeat.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/forge/forge_controller.h"
#include "game/data/forge/so_rarity_config_data.h"
#include "game/data/player/player_model.h"
#include "game/data/wallet/resources_ctrl.h"
#include "platform/base/random.h"
#include "tests/game/data/equipment_test_content.h"

namespace Games::tests {
namespace {

// Common helmets, rare rings, and a common shoe with a crit sub-stat.
constexpr const char* kCatalogue = R"({"LstEquipSlotTypes": [
  {"EquipSlotType": "Helmet", "SOEquipDatas": [
    {"kind": "SOHelmetEquipData", "Id": "cap", "SlotType": "Helmet", "RarityType": "Common",
     "Stats": [{"StatType": "Hp", "Value": 10}]},
    {"kind": "SOHelmetEquipData", "Id": "hood", "SlotType": "Helmet", "RarityType": "Common"}]},
  {"EquipSlotType": "Wing", "SOEquipDatas": [
    {"kind": "SOWingEquipData", "Id": "wing", "SlotType": "Wing", "RarityType": "Rare"}]},
  {"EquipSlotType": "Ring", "SOEquipDatas": [
    {"kind": "SORingEquipData", "Id": "band", "SlotType": "Ring", "RarityType": "Rare"}]},
  {"EquipSlotType": "Shoe", "SOEquipDatas": [
    {"kind": "SOShoeEquipData", "Id": "boot", "SlotType": "Shoe", "RarityType": "Common",
     "Stats": [{"StatType": "Hp", "Value": 10}, {"StatType": "CritChance", "Value": 5}]}]}]})";

// The weights add up to 10000: draws 0 to 6999 give Common and 7000 to 9999 give Rare.
constexpr const char* kLevels = R"({"forgeEquipRarityWeight": [{"LootExpLevelUp": 100, "RarityWeight": [
  {"RarityType": "Common", "Weight": 7000}, {"RarityType": "Rare", "Weight": 3000}]}]})";

// The default range of 0 to 99 lets tests that care only about rarity leave the levels out.
RarityWeight Weight(EquipRarityType rarity, int weight, int min = 0, int max = 99) {
  return {rarity, weight, min, max};
}

class ForgeRollTest : public EquipmentContentTest {
 protected:
  void SetUp() override {
    EquipmentContentTest::SetUp();
    LoadTables({{"SOEquimentGameData", kCatalogue},
                {"SORarityConfigData", kLevels},
                {"SOEnumAllInGameData", kStatDisplayTable}});
    forge = ForgeController::Instance();
    // SetWeights dereferences this instance unchecked, so a failed load has to stop the test here.
    ASSERT_NE(SORarityConfigData::Instance(), nullptr);
    // Seeding comes last, so whatever set-up may draw cannot shift the test's sequence.
    engine::Random::Seed(42);
  }
  // Changes row 0 of the live table, the row a new record at level 0 rolls from.
  void SetWeights(std::vector<RarityWeight> weights) {
    SORarityConfigData::Instance()->forgeEquipRarityWeight[0].RarityWeight = std::move(weights);
  }
  // The rarities of many complete rolls; "none" for a roll that yields nothing.
  std::map<std::string, int> Rolls(int count) {
    std::map<std::string, int> seen;
    for (int i = 0; i < count; ++i) {
      const auto item = forge->RollEquipmentModel();
      // The tally is keyed by item id, so "band" stands for a rare result and "cap", "hood" or
      // "boot" for a common one.
      ++seen[item ? item->Id : "none"];
    }
    return seen;
  }

  ForgeController* forge = nullptr;
};

TEST_F(ForgeRollTest, TheDrawnNumberWalksTheRowsInOrder) {
  // Lines logged during set-up are dropped so that the captured lines match the rolls one to one.
  lines_.clear();
  std::vector<int> draws;
  std::vector<std::string> results;
  for (int i = 0; i < 400; ++i) {
    const SOBaseEquipData* config = forge->RollEquipment();
    results.push_back(config ? config->Id : "none");
  }
  for (const std::string& line : Lines(engine::LogKind::Info)) {
    // A roll logs its draw and the sum of weights as "draw___sum", for example "6999___10000".
    const size_t split = line.find("___");
    ASSERT_NE(split, std::string::npos) << line;
    EXPECT_EQ(line.substr(split + 3), "10000");
    draws.push_back(std::stoi(line.substr(0, split)));
  }
  // Equal sizes allow draw i to be paired with result i below.
  ASSERT_EQ(draws.size(), results.size());
  bool sawCommon = false;
  bool sawRare = false;
  for (size_t i = 0; i < draws.size(); ++i) {
    ASSERT_GE(draws[i], 0);
    ASSERT_LT(draws[i], 10000);
    // A common draw finds nothing in the ring slot, a rare draw nothing in the helmet and shoe slots.
    if (results[i] == "cap" || results[i] == "hood" || results[i] == "boot") {
      EXPECT_LT(draws[i], 7000);
      sawCommon = true;
    } else if (results[i] == "band") {
      EXPECT_GE(draws[i], 7000);
      sawRare = true;
    }
  }
  // Without this the loop would also pass if the rolls had yielded nothing at all.
  EXPECT_TRUE(sawCommon && sawRare);
}

TEST_F(ForgeRollTest, OddWeightsStillChooseARow) {
  // The sum is 50, so the draw has to pass both zero rows and land on Common. A "band" would mean
  // that a row of weight 0 was chosen.
  SetWeights({Weight(EquipRarityType::Rare, 0), Weight(EquipRarityType::Epic, 0),
              Weight(EquipRarityType::Common, 50)});
  for (const auto& [id, count] : Rolls(200))
    EXPECT_TRUE(id == "cap" || id == "hood" || id == "boot" || id == "none");
  // With a sum of 0 no row has a share of its own; the rolls must still return and never give the
  // rare ring.
  SetWeights({Weight(EquipRarityType::Common, 0), Weight(EquipRarityType::Rare, 0)});
  EXPECT_FALSE(Rolls(200).contains("band"));
  // Sum 10: r is never below -10, and r + 10 is always below 20.
  SetWeights({Weight(EquipRarityType::Common, -10), Weight(EquipRarityType::Rare, 20)});
  const auto seen = Rolls(200);
  EXPECT_GT(seen.at("band"), 0);
  // A draw of 3 less the first weight of -10 gives 13, which lies within Rare's 20. Rare thus wins
  // each roll, and a slot without a rare item accounts for the rest.
  EXPECT_EQ(seen.at("band") + seen.at("none"), 200);
}

TEST_F(ForgeRollTest, ASlotWithoutTheRarityYieldsNothingAndSlotsAreEven) {
  SetWeights({Weight(EquipRarityType::Rare, 1)});
  const auto seen = Rolls(3000);
  // Three forge slots, drawn evenly; only the ring slot has a rare.
  EXPECT_NEAR(seen.at("band"), 1000, 100);
  // The deviation of such a count is about 26, so a tolerance of 100 is nearly four deviations.
  EXPECT_NEAR(seen.at("none"), 2000, 100);
  // The catalogue's wing is Rare as well, so finding no third key shows that the wing slot is not
  // drawn.
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(ForgeRollTest, LevelsComeFromTheRolledRow) {
  // With the minimum above the maximum, the minimum wins and the item gets level 10.
  SetWeights({Weight(EquipRarityType::Rare, 1, 10, 5)});
  for (int i = 0; i < 300; ++i)
    if (const auto item = forge->RollEquipmentModel()) EXPECT_EQ(item->Level, 10);
  // The range starts below zero, and the test holds the level to its upper end alone. Some rolls
  // yield nothing, hence the null check in the loop.
  SetWeights({Weight(EquipRarityType::Rare, 1, -20, 3)});
  for (int i = 0; i < 300; ++i)
    if (const auto item = forge->RollEquipmentModel()) EXPECT_LE(item->Level, 3);
  SetWeights({});
  // With no rows there is no rarity to choose, so the result is null.
  EXPECT_EQ(forge->RollEquipmentModel(), nullptr);
  EXPECT_TRUE(forge->RarityWeights().empty());
}

TEST_F(ForgeRollTest, TheBrickBalanceDecidesWhetherARollIsPaid) {
  ResourcesCtrl::AddResources(PlayerResourcesType::Brick, 3);
  // A balance equal to the price is enough.
  EXPECT_TRUE(forge->CanLootForge(3));
  EXPECT_FALSE(forge->CanLootForge(4));
}

TEST_F(ForgeRollTest, TheAutoForgeFilterTakesRaritiesThenSubStats) {
  // The models are built by hand. The filter finds sub-stats through the id in the catalogue:
  // "cap" has just Hp, "boot" also has CritChance, and "lost" is not listed there.
  const EquipmentModelData cap{"cap", 0, EquipSlotType::Helmet, EquipRarityType::Common};
  const EquipmentModelData boot{"boot", 0, EquipSlotType::Shoe, EquipRarityType::Common};
  const EquipmentModelData band{"band", 0, EquipSlotType::Ring, EquipRarityType::Rare};
  const EquipmentModelData lost{"lost", 0, EquipSlotType::Shoe, EquipRarityType::Common};
  // Taken by reference, so the changes below reach the settings the controller filters with.
  AutoForgeDataSave& settings = forge->AutoForgeDataSave();
  EXPECT_FALSE(forge->MatchesAutoForgeCriteria(nullptr));
  EXPECT_TRUE(forge->MatchesAutoForgeCriteria(&cap));

  for (int r = 0; r < 10; ++r) settings.SetRarityActive(static_cast<EquipRarityType>(r), false);
  EXPECT_TRUE(forge->MatchesAutoForgeCriteria(&band));  // no rarity active lets every rarity pass
  settings.SetRarityActive(EquipRarityType::Rare, true);
  EXPECT_TRUE(forge->MatchesAutoForgeCriteria(&band));
  EXPECT_FALSE(forge->MatchesAutoForgeCriteria(&cap));

  settings.SetRarityActive(EquipRarityType::Common, true);
  settings.SetIsFilterStat(true);
  EXPECT_TRUE(forge->MatchesAutoForgeCriteria(&cap));  // on, but nothing selected
  settings.SetSubStatActive(CharacterStatType::CritChance, true);
  // The rarity passes, but the item lacks the selected sub-stat; both conditions must hold.
  EXPECT_FALSE(forge->MatchesAutoForgeCriteria(&cap));
  EXPECT_TRUE(forge->MatchesAutoForgeCriteria(&boot));
  // An id unknown to the catalogue has no sub-stats to match, so it is turned down and does not
  // crash.
  EXPECT_FALSE(forge->MatchesAutoForgeCriteria(&lost));
  settings.SetIsFilterStat(false);
  // CritChance is still selected, but the switch is off, so the selection no longer counts.
  EXPECT_TRUE(forge->MatchesAutoForgeCriteria(&lost));
}

}  // namespace
}  // namespace Games::tests
