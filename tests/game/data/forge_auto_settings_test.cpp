/*
 * Checks how the auto-forge settings record is created, completed, changed and saved. Create()
 * reads the stored record or starts a new one, so a second Create() in a test shows what really
 * reached storage, while the first object shows the state in memory. The sub-stat list is built
 * from the stat display table, which therefore has to be loaded before a record is created.
 */
#include <vector>

#include <gtest/gtest.h>

#include "game/data/forge/auto_forge_data_save.h"
#include "game/data/signals/game_signal.h"
#include "tests/game/data/equipment_test_content.h"

namespace Games::tests {
namespace {

// Loads just the stat display table, whose rows marked IsSub supply the sub-stat entries.
class ForgeAutoSettingsTest : public EquipmentContentTest {
 protected:
  void SetUp() override {
    EquipmentContentTest::SetUp();
    LoadTables({{"SOEnumAllInGameData", kStatDisplayTable}});
  }
};

TEST_F(ForgeAutoSettingsTest, ANewRecordKeepsEveryRarityAndLooksForNoSubStat) {
  AutoForgeDataSave settings = AutoForgeDataSave::Create();
  EXPECT_FALSE(settings.IsAutoForge);
  EXPECT_TRUE(settings.IsAutoShowPopup);
  EXPECT_EQ(settings.NumberAutoForge, 1);
  ASSERT_EQ(settings.LstAutoForgeRarityData->size(), 10u);
  EXPECT_EQ(settings.LstAutoForgeRarityData->back().EquipRarityType, EquipRarityType::Divine);
  for (const auto& entry : *settings.LstAutoForgeRarityData) EXPECT_TRUE(entry.IsAction);
  std::vector<CharacterStatType> subStats;
  for (const auto& entry : *settings.LstAutoForgeSubStatData) {
    subStats.push_back(entry.CharacterStatType);
    EXPECT_FALSE(entry.IsAction);
  }
  // The entries follow the order of the table's rows; Hp, Atk and AttackSpeed are left out because
  // they are not marked IsSub.
  EXPECT_EQ(subStats, (std::vector{CharacterStatType::CritChance, CharacterStatType::CritDamage,
                                   CharacterStatType::LifeSteal}));
  EXPECT_TRUE(settings.HasActiveRarityFilter());
  EXPECT_FALSE(settings.HasActiveSubStatFilter());
}

TEST_F(ForgeAutoSettingsTest, AnEntryIsSavedOnlyWhenItsStateChanges) {
  AutoForgeDataSave settings = AutoForgeDataSave::Create();
  settings.NumberAutoForge = 7;  // unsaved, so a save shows in the stored record
  settings.SetRarityActive(EquipRarityType::Epic, true);
  settings.SetSubStatActive(CharacterStatType::CritChance, false);
  // Epic was already on and CritChance already off, so neither call saved and the 7 stayed in
  // memory.
  EXPECT_EQ(AutoForgeDataSave::Create().NumberAutoForge, 1);
  settings.SetRarityActive(EquipRarityType::Epic, false);
  AutoForgeDataSave stored = AutoForgeDataSave::Create();
  // Switching Epic off is a real change. It writes the whole record, which carries the unsaved 7
  // along.
  EXPECT_EQ(stored.NumberAutoForge, 7);
  EXPECT_FALSE(stored.IsRarityActive(EquipRarityType::Epic));
  EXPECT_TRUE(stored.IsRarityActive(EquipRarityType::Rare));

  // A stat that is not a sub-stat gets an entry of its own on demand.
  settings.SetSubStatActive(CharacterStatType::Hp, true);
  EXPECT_TRUE(AutoForgeDataSave::Create().IsSubStatActive(CharacterStatType::Hp));
  EXPECT_TRUE(settings.HasActiveSubStatFilter());
}

TEST_F(ForgeAutoSettingsTest, SwitchingEveryRarityOffLeavesNoRarityFilter) {
  AutoForgeDataSave settings = AutoForgeDataSave::Create();
  // The loop walks a copy of the list, so a setter that alters the original cannot disturb the
  // iteration.
  for (const auto& entry : std::vector(*settings.LstAutoForgeRarityData))
    settings.SetRarityActive(entry.EquipRarityType, false);
  EXPECT_FALSE(settings.HasActiveRarityFilter());
  EXPECT_FALSE(AutoForgeDataSave::Create().HasActiveRarityFilter());
}

TEST_F(ForgeAutoSettingsTest, ALoadedRecordGainsRaritiesAndSubStatsItLacks) {
  // The stored text begins with a UTF-8 byte order mark, lists one rarity and has null for the
  // sub-stats, so loading must cope with all three.
  StorePlain("pl_auto_forge_data",
             "\xEF\xBB\xBF{\"$type\":\"AutoForgeDataSave\",\"dataVersion\":1,\"IsAutoForge\":true,"
             "\"LstAutoForgeRarityData\":[{\"EquipRarityType\":\"Rare\",\"IsAction\":false}],"
             "\"LstAutoForgeSubStatData\":null}");
  AutoForgeDataSave settings = AutoForgeDataSave::Create();
  EXPECT_TRUE(settings.IsAutoForge);
  ASSERT_EQ(settings.LstAutoForgeRarityData->size(), 10u);
  // The stored entry keeps its place and its state; the nine absent rarities come after it, and
  // Divine, one of them, starts switched on.
  EXPECT_EQ(settings.LstAutoForgeRarityData->front().EquipRarityType, EquipRarityType::Rare);
  EXPECT_FALSE(settings.IsRarityActive(EquipRarityType::Rare));
  EXPECT_TRUE(settings.IsRarityActive(EquipRarityType::Divine));
  EXPECT_EQ(settings.LstAutoForgeSubStatData->size(), 3u);
}

TEST_F(ForgeAutoSettingsTest, SettersStoreAtOnce) {
  int changes = 0;
  GameSignal::Game::Forge::OnChangeAutoForge.Add([&] { ++changes; });
  AutoForgeDataSave settings = AutoForgeDataSave::Create();
  settings.SetIsAutoForge(true);
  settings.SetIsAutoForge(true);
  // Setting the same value twice still raises the signal twice, unlike the entry setters, which
  // skip saving an unchanged state.
  EXPECT_EQ(changes, 2);
  settings.SetNumberAutoForge(0);
  settings.SetIsFilterStat(true);
  const AutoForgeDataSave stored = AutoForgeDataSave::Create();
  EXPECT_TRUE(stored.IsAutoForge);
  // A count of 0 is stored as given and not raised to 1.
  EXPECT_EQ(stored.NumberAutoForge, 0);
  EXPECT_TRUE(stored.IsFilterStat);
}

}  // namespace
}  // namespace Games::tests
