/*
 * Checks the equipment catalogue from table to shown text, on a small table with cases made to
 * collide. The fixture loads it and keeps the first helmet, from which the tests roll items, scale
 * stats and build texts. An owned item stores only its id, level, slot and rarity, so the
 * controller has to find the configuration again from these. Wings have a catalogue and a growth
 * rule of their own. The last test covers the base values of sub-stats, which fall back to
 * built-in rows.
 */
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/equipment/equiment_controller.h"
#include "game/data/equipment/equipment_model_data.h"
#include "game/data/equipment/so_config_equip_sub_stat_base_data.h"
#include "game/data/equipment/so_equiment_game_data.h"
#include "platform/base/random.h"
#include "tests/game/data/equipment_test_content.h"

namespace Games::tests {
namespace {

// Helmets and wings with the default growth table; an Atk ring with the id of a common helmet.
constexpr const char* kCatalogue = R"({"LstEquipSlotTypes": [
  {"EquipSlotType": "Helmet", "SOEquipDatas": [
    {"kind": "SOHelmetEquipData", "Id": "cap", "DisplayName": "Cap", "SlotType": "Helmet", "RarityType": "Common",
     "Stats": [{"StatType": "Hp", "Value": 100}, {"StatType": "Atk", "Value": 20},
               {"StatType": "CritChance", "Value": 5}, {"StatType": "MoveSpeed", "Value": 3}]},
    {"kind": "SOHelmetEquipData", "Id": "cap", "DisplayName": "Rare Cap", "SlotType": "Helmet", "RarityType": "Rare"}]},
  {"EquipSlotType": "Wing", "SOEquipDatas": [
    {"kind": "SOWingEquipData", "Id": "b", "TierIndex": 2, "SlotType": "Wing"},
    {"kind": "SOWingEquipData", "Id": "z", "TierIndex": 1, "SlotType": "Wing",
     "Stats": [{"StatType": "Atk", "Value": 100}, {"StatType": "CritChance", "Value": 4},
               {"StatType": "AttackSpeed", "Value": 7}]},
    {"kind": "SOWingEquipData", "Id": "a", "TierIndex": 2, "SlotType": "Wing"},
    {"kind": "SOHelmetEquipData", "Id": "stray", "SlotType": "Wing"}]},
  {"EquipSlotType": "Armor", "SOEquipDatas": []},
  {"EquipSlotType": "Ring", "SOEquipDatas": [
    {"kind": "SORingEquipData", "Id": "cap", "SlotType": "Ring", "RarityType": "Common"}]},
  {"EquipSlotType": "Weapon", "SOEquipDatas": [
    {"kind": "SOWeaponEquipData", "Id": "bow", "SlotType": "Weapon", "UnitAttackType": "Range"}]}],
  "ConfigLevelEquip": {}})";

class EquipmentCatalogueTest : public EquipmentContentTest {
 protected:
  void SetUp() override {
    EquipmentContentTest::SetUp();
    LoadTables({{"SOEquimentGameData", kCatalogue}, {"SOEnumAllInGameData", kStatDisplayTable}});
    catalogue = SOEquimentGameData::Instance();
    ASSERT_NE(catalogue, nullptr);
    // The first helmet, the common one. The table owns it; this pointer is valid only as long as
    // the table is.
    cap = (*catalogue->GetEquipSlotType(EquipSlotType::Helmet)->SOEquipDatas)[0].get();
  }
  SOEquimentGameData* catalogue = nullptr;
  SOBaseEquipData* cap = nullptr;
};

TEST_F(EquipmentCatalogueTest, ItemsTakeALevelBetweenTheClampedBounds) {
  // A fixed seed makes the rolls repeat, so the count of distinct levels below can't change from
  // run to run.
  engine::Random::Seed(7);
  EXPECT_EQ(EquipmentModelData::FromEquipData(nullptr), nullptr);
  std::set<int> levels;
  for (int i = 0; i < 2000; ++i) {
    // With the bounds the wrong way round the lower bound wins, so the level is 50.
    EXPECT_EQ(EquipmentModelData::FromEquipData(cap, 50, 10)->Level, 50);
    // The bounds -5 and 200 are held to 0 and 99 before the roll.
    const auto item = EquipmentModelData::FromEquipData(cap, -5, 200);
    ASSERT_GE(item->Level, 0);
    ASSERT_LE(item->Level, 99);
    levels.insert(item->Level);
  }
  // All 100 levels turn up, which proves that both ends, 0 and 99, can be rolled. 2000 rolls give
  // about 20 for each level.
  EXPECT_EQ(levels.size(), 100u);
  const auto item = EquipmentModelData::FromEquipData(cap);
  EXPECT_EQ(item->Id, "cap");
  EXPECT_EQ(item->EquipSlotType, EquipSlotType::Helmet);
  EXPECT_EQ(item->EquipRarityType, EquipRarityType::Common);
  const EquipmentModelData copy = item->Clone();
  EXPECT_EQ(copy.Id, item->Id);
  EXPECT_EQ(copy.Level, item->Level);
}

TEST_F(EquipmentCatalogueTest, DisplayLevels) {
  // Levels are kept from 0 to 99 and shown from 1 to 100. The level is held to its range first, so
  // 150 becomes 99 and is shown as 100, and -1 is shown as 1.
  const std::vector<std::pair<int, int>> cases = {{-1, 1}, {0, 1}, {98, 99}, {99, 100}, {150, 100}};
  for (const auto& [level, shown] : cases) EXPECT_EQ(SOBaseEquipData::ToDisplayLevel(level), shown) << level;
}

TEST_F(EquipmentCatalogueTest, TheForgeRollsNeitherWingsNorArmor) {
  std::vector<EquipSlotType> forged;
  for (const auto& entry : catalogue->LstEquipForgeSlotTypes()) forged.push_back(entry->EquipSlotType);
  // The remaining slots keep the order of the table.
  EXPECT_EQ(forged, (std::vector{EquipSlotType::Helmet, EquipSlotType::Ring, EquipSlotType::Weapon}));
  EXPECT_EQ(catalogue->GetEquipSlotType(EquipSlotType::Belt), nullptr);
}

TEST_F(EquipmentCatalogueTest, AnEntryListedTwiceCountsTwiceAndTheLaterOneIsLookedUp) {
  SOEquimentGameData twice;
  auto first = std::make_shared<SOEquimentGameData::LstEquipSlotType>();
  auto second = std::make_shared<SOEquimentGameData::LstEquipSlotType>();
  // Both entries keep the default slot, which the lookup below finds as Helmet. The null entry is
  // dropped and the repeated one is not, so three are left for the forge.
  twice.LstEquipSlotTypes = {first, nullptr, second, first};
  EXPECT_EQ(twice.LstEquipForgeSlotTypes().size(), 3u);
  EXPECT_EQ(twice.GetEquipSlotType(EquipSlotType::Helmet), first.get());
}

TEST_F(EquipmentCatalogueTest, WingsGoByTierThenById) {
  std::vector<std::string> ids;
  for (const SOWingEquipData* wing : catalogue->GetWingCatalog()) ids.push_back(wing->Id);
  // "z" leads through its lower tier although its id sorts last; "a" and "b" share tier 2 and go
  // by id. "stray" is a helmet listed under the wing slot and is left out.
  EXPECT_EQ(ids, (std::vector<std::string>{"z", "a", "b"}));
  // Two calls give the same objects, so callers may compare wings by pointer.
  EXPECT_EQ(catalogue->GetWingCatalog().front(), catalogue->GetWingCatalog().front());
  EXPECT_TRUE(SOEquimentGameData().GetWingCatalog().empty());
}

TEST_F(EquipmentCatalogueTest, StatsGrowByTheTableAndWingsCompound) {
  const auto& stats = cap->Stats;
  // Ten levels add 10 to this Hp and 0.5 to this Atk. Level 150 is held to 99, which gives 100 +
  // 99 = 199, and -3 counts as level 0.
  EXPECT_FLOAT_EQ(cap->GetScaledStatValue(&stats[0], 10), 110);
  EXPECT_FLOAT_EQ(cap->GetScaledStatValue(&stats[1], 10), 20.5f);
  EXPECT_FLOAT_EQ(cap->GetScaledStatValue(&stats[0], 150), 199);
  EXPECT_FLOAT_EQ(cap->GetScaledStatValue(&stats[0], -3), 100);
  EXPECT_FLOAT_EQ(cap->GetScaledStatValue(&stats[3], 60), 3);  // MoveSpeed has no growth row
  EXPECT_EQ(cap->GetScaledStatValue(nullptr, 10), 0);

  const SOWingEquipData* wing = catalogue->GetWingCatalog().front();
  // Wings grow by 2% on the value of the level before: 100 x 1.02^10 is about 121.90. Simple
  // growth would give 120.
  EXPECT_NEAR(wing->GetScaledStatValue(&wing->Stats[0], 10), 121.9f, 0.01f);
  EXPECT_FLOAT_EQ(wing->GetScaledStatValue(&wing->Stats[1], 10), 4);  // a sub-stat
  EXPECT_FLOAT_EQ(wing->GetScaledStatValue(&wing->Stats[2], 10), 7);  // neither Hp nor Atk
}

TEST_F(EquipmentCatalogueTest, StatTextsListMainAndSubStatsApart) {
  // The level is applied before the text is made, so these are the scaled values 110 and 20.5. The
  // cap's MoveSpeed appears in neither text.
  EXPECT_EQ(cap->GetBaseStatText(10), "HP+110\nATK+20.5");
  EXPECT_EQ(cap->GetSubStatText(0), "+5.00% Crit");
  EXPECT_EQ(cap->GetStatPercentText(true, 12.5f), "12.50%");
  // 0.125 is exact in binary and so a true half; rounding to even would give 0.12.
  EXPECT_EQ(cap->GetStatPercentText(true, 0.125f), "0.13%");  // halves away from zero
  EXPECT_EQ(cap->GetStatPercentText(false, 1234), "1.23K");
  SOHelmetEquipData bare;
  EXPECT_EQ(bare.GetBaseStatText(5), "");
  EXPECT_EQ(cap->GetNameEquipText(), "Cap");
}

TEST_F(EquipmentCatalogueTest, TheControllerFindsAConfigurationBySlotRarityAndId) {
  EquimentController* controller = EquimentController::Instance();
  EquipmentModelData item{"cap", 3, EquipSlotType::Helmet, EquipRarityType::Rare};
  // Both helmets have the id "cap", so the rarity alone picks the rare one here.
  EXPECT_EQ(controller->GetBaseEquipData(&item)->DisplayName, "Rare Cap");
  item.EquipRarityType = EquipRarityType::Epic;
  EXPECT_EQ(controller->GetBaseEquipData(&item), nullptr);
  // Ids are compared with their case, so "Cap" does not find "cap".
  item.Id = "Cap";
  item.EquipRarityType = EquipRarityType::Common;
  EXPECT_EQ(controller->GetBaseEquipData(&item), nullptr);
  EXPECT_EQ(controller->GetBaseEquipData(nullptr), nullptr);
  // The catalogue has no belt slot, and the lookup answers null without trying other slots, though
  // helmets and a ring share this id.
  item = {"cap", 0, EquipSlotType::Belt, EquipRarityType::Common};
  EXPECT_EQ(controller->GetBaseEquipData(&item), nullptr);

  // The bow's row names no rarity and is found as Common.
  EquipmentModelData bow{"bow", 0, EquipSlotType::Weapon, EquipRarityType::Common};
  ASSERT_NE(controller->GetWeaponEquipData(&bow), nullptr);
  EXPECT_EQ(controller->GetWeaponEquipData(&bow)->UnitAttackType, UnitAttackType::Range);
  // The getters for one kind answer null for an item of another kind, even when its configuration
  // exists.
  EXPECT_EQ(controller->GetWingEquipData(&bow), nullptr);
  EquipmentModelData wing{"z", 0, EquipSlotType::Wing, EquipRarityType::Common};
  EXPECT_NE(controller->GetWingEquipData(&wing), nullptr);
  EXPECT_EQ(controller->GetWeaponEquipData(&wing), nullptr);
}

TEST(EquipmentSubStatBaseTest, TheSheetDefaultsGiveBaseValuesByRarity) {
  SOConfigEquipSubStatBaseData table;
  // A table without rows answers 0 and an empty name; the defaults come in only when they are
  // asked for.
  EXPECT_EQ(table.GetBaseValue(CharacterStatType::CritChance, EquipRarityType::Epic), 0);
  EXPECT_EQ(table.GetDisplayName(CharacterStatType::CritChance), "");
  table.EnsureSheetDefaults();
  ASSERT_EQ(table.Rows().size(), 4u);
  EXPECT_EQ(table.GetBaseValue(CharacterStatType::DamageMultiplier, EquipRarityType::Uncommon), 5);
  EXPECT_EQ(table.GetBaseValue(CharacterStatType::DamageMultiplier, EquipRarityType::Rare), 7);
  EXPECT_EQ(table.GetBaseValue(CharacterStatType::CritChance, EquipRarityType::Epic), 8);
  EXPECT_EQ(table.GetBaseValue(CharacterStatType::AttackSpeedReduction, EquipRarityType::Legendary), 12);
  // Common has no value of its own and gives 0, as does a stat without a row, such as Hp.
  EXPECT_EQ(table.GetBaseValue(CharacterStatType::CritDamage, EquipRarityType::Common), 0);
  EXPECT_EQ(table.GetBaseValue(CharacterStatType::Hp, EquipRarityType::Rare), 0);
  EXPECT_EQ(table.GetDisplayName(CharacterStatType::DamageMultiplier), "tăng % dmg");

  // Two rows for one stat: here the first wins, so Legendary gives 4, the last number of its row,
  // and not 9.
  table.rows = {{"first", CharacterStatType::Hp, 1, 2, 3, 4}, {"second", CharacterStatType::Hp, 9, 9, 9, 9}};
  table.EnsureSheetDefaults();  // a list with rows stays
  EXPECT_EQ(table.GetBaseValue(CharacterStatType::Hp, EquipRarityType::Legendary), 4);
  EXPECT_EQ(table.GetDisplayName(CharacterStatType::Hp), "first");
  // Unlike EnsureSheetDefaults, this replaces rows that are already there, so the two above make
  // way for the four defaults.
  table.ResetToSheetDefaults();
  EXPECT_EQ(table.Rows().size(), 4u);
}

}  // namespace
}  // namespace Games::tests
