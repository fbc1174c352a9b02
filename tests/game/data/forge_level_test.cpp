/*
 * Checks the progress of the forge level and the import of its table from pasted sheet text.
 * Progress lives in a saved record that the table object hands out by reference: AddLootExp fills
 * it, CanLevelRarityUp compares it with the current row's cost, and LevelUp moves it on. Signal
 * handlers write into one shared event list, so the tests can compare the order of announcements,
 * and a freshly created record shows what was saved. The sheet tests use none of that state: they
 * call a static parser that fills rows or an error text.
 */
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/boost/boost_controller.h"
#include "game/data/forge/so_rarity_config_data.h"
#include "game/data/signals/game_signal.h"
#include "game/screens/notify/notify_ui_handler.h"
#include "tests/core/core_test_fixture.h"

namespace Games::tests {
namespace {

// Builds a row from its cost; most tests here need no weights.
ForgeEquipRarityWeight Row(int64_t lootExp, std::vector<RarityWeight> weights = {}) {
  return {lootExp, weights};
}

// The table is a plain object filled by hand, so no content is loaded. Its costs of 100, 0 and 300
// give an ordinary row, a row that needs nothing and a last row.
class ForgeLevelTest : public Korvex::Core::tests::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    NotifyUIHandler::Notify.Add([this] { events.push_back("notify"); });
    GameSignal::Game::LevelRarity::OnUpdateLootExp.Add(
        [this](int exp) { events.push_back("exp " + std::to_string(exp)); });
    GameSignal::Game::LevelRarity::OnUpdateLevel.Add(
        [this](int level) { events.push_back("level " + std::to_string(level)); });
    table.forgeEquipRarityWeight = {Row(100), Row(0), Row(300)};
  }
  // Reads the record anew from storage, so a change made in memory alone does not show.
  static ExperienceLevelRarityDataSave Stored() { return ExperienceLevelRarityDataSave::Create(); }

  SORarityConfigData table;
  std::vector<std::string> events;
};

TEST_F(ForgeLevelTest, LootExpIsSavedThenAnnounced) {
  table.AddLootExp(10);
  EXPECT_EQ(table.ExperienceLevelRarityDataSave().LootExp, 10);
  EXPECT_EQ(Stored().LootExp, 10);
  table.AddLootExp(0);
  // Adding 0 still announces itself and asks for a notify, though the total stays at 10.
  EXPECT_EQ(events, (std::vector<std::string>{"exp 10", "notify", "exp 0", "notify"}));
  EXPECT_EQ(Stored().LootExp, 10);
}

class HalfAgain : public IExpMultiplierSource {
 public:
  std::string SourceId() const override { return "test"; }
  float GetMultiplier() const override { return 1.5f; }
};

// The multiplier applies twice: rounded half to even on the way in, floored by the record.
TEST_F(ForgeLevelTest, TheExpMultiplierAppliesTwice) {
  BoostController::Instance()->RegisterSource(std::make_unique<HalfAgain>());
  table.AddLootExp(10);
  // 10 times 1.5 is 15, which is what the signal reports; the record multiplies again to 22.5 and
  // keeps 22. The announced amount thus differs from the amount gained.
  EXPECT_EQ(table.ExperienceLevelRarityDataSave().LootExp, 22);
  EXPECT_EQ(Stored().LootExp, 22);
  EXPECT_EQ(events, (std::vector<std::string>{"exp 15", "notify"}));
}

TEST_F(ForgeLevelTest, LootExpSaturatesInSixtyFourBits) {
  // Five below the maximum plus 10 would overflow a signed 64-bit value, so the sum has to stop at
  // the maximum.
  table.ExperienceLevelRarityDataSave().LootExp = std::numeric_limits<int64_t>::max() - 5;
  table.AddLootExp(10);
  EXPECT_EQ(Stored().LootExp, std::numeric_limits<int64_t>::max());
}

TEST_F(ForgeLevelTest, LevelsAreClampedIntoTheTable) {
  EXPECT_EQ(table.MaxLevelRarityIndex(), 2);
  // The addresses are compared because the lookup returns a pointer into the table, not a copy.
  // Level -4 lands on the first row and 7 on the last.
  EXPECT_EQ(table.GetForgeEquipRarityWeight(-4), &table.forgeEquipRarityWeight[0]);
  EXPECT_EQ(table.GetForgeEquipRarityWeight(7), &table.forgeEquipRarityWeight[2]);
  EXPECT_EQ(table.GetCurrentLootExpLevelUp(9), 300);

  // With no rows there is nothing to clamp to: the lookups give null, an empty list or 0, and no
  // amount of experience allows a level up.
  SORarityConfigData empty;
  EXPECT_EQ(empty.MaxLevelRarityIndex(), 0);
  EXPECT_EQ(empty.GetForgeEquipRarityWeight(0), nullptr);
  EXPECT_TRUE(empty.GetCurrentLvRarity(0).empty());
  EXPECT_EQ(empty.GetCurrentLootExpLevelUp(0), 0);
  empty.ExperienceLevelRarityDataSave().LootExp = 1000;
  EXPECT_FALSE(empty.CanLevelRarityUp());
}

TEST_F(ForgeLevelTest, ALevelCompletesOnlyWithAFullBarBelowTheLastRow) {
  ExperienceLevelRarityDataSave& record = table.ExperienceLevelRarityDataSave();
  record.LootExp = 99;
  EXPECT_FALSE(table.CanLevelRarityUp());
  record.LootExp = 250;
  EXPECT_TRUE(table.CanLevelRarityUp());

  record.LevelUp();
  // The bar restarts at 0, so the 150 above the cost of 100 is lost and not carried over.
  EXPECT_EQ(record.LootExp, 0);
  EXPECT_EQ(table.CurrentLevelRarity(), 1);
  EXPECT_EQ(Stored().LevelRarity, 1);
  // Writing LootExp directly raised no event; LevelUp alone announced the level and then the
  // notify.
  EXPECT_EQ(events, (std::vector<std::string>{"level 1", "notify"}));

  record.LootExp = 5000;  // a row that needs 0 never completes
  EXPECT_FALSE(table.CanLevelRarityUp());
  record.LevelRarity = 2;  // nor does the last row
  EXPECT_FALSE(table.CanLevelRarityUp());
  // The last row completed by hand goes on past the table, is stored so and read back so.
  record.LevelUp();
  EXPECT_EQ(Stored().LevelRarity, 3);
  EXPECT_EQ(Stored().LevelRarity, 3);
  record.LootExp = 5000;
  // Level 3 lies past the table. The cost lookup below clamps it to the last row's 300, yet 5000
  // does not complete it.
  EXPECT_FALSE(table.CanLevelRarityUp());
  EXPECT_EQ(table.GetCurrentLootExpLevelUp(record.LevelRarity), 300);
}

TEST_F(ForgeLevelTest, WeightsShowInPercent) {
  // The weight is divided by 100 and shown with two decimals, so 725 gives 7.25%.
  EXPECT_EQ((RarityWeight{EquipRarityType::Rare, 725}).DisplayWeight(), "7.25%");
  EXPECT_EQ((RarityWeight{EquipRarityType::Rare, 10000}).DisplayWeight(), "100.00%");
}

// The sheet: a title, the rarity row, then one forge level per line.
TEST_F(ForgeLevelTest, TheSheetGivesWeightsAndLevelRanges) {
  // Experience stands in the third column. Rarity columns before the one holding 100 are weights
  // and those after it are level ranges, matched by rarity name even inside a longer heading. The
  // blank line and the line with too few cells are skipped, and both kinds of line ending occur.
  const std::string sheet =
      "Forge levels\r\n"
      "Level\tExp\t\tCommon\tLevel Equipment rare\tT\xE1\xBB\x94NG\tCommon\tx Rare\n"
      "\n"
      "1\t\t1.000\t70%\t30\t100\t1-20\tx>=50\n"
      "2\t\t2000\t12,5 %\t\t\t<=10\t30 40\n"
      "short\tline\n"
      "3\t\t3\t\t\t\tx=5\n";
  std::vector<ForgeEquipRarityWeight> rows;
  std::string error;
  ASSERT_TRUE(SORarityConfigData::TryParseForgeLevelUpRarityText(sheet, rows, error)) << error;
  ASSERT_EQ(rows.size(), 3u);
  // The dot in "1.000" groups thousands, whereas the comma in "12,5 %" below is a decimal mark and
  // gives 1250.
  EXPECT_EQ(rows[0].LootExpLevelUp, 1000);
  ASSERT_EQ(rows[0].RarityWeight.size(), 2u);
  const auto expect = [](const RarityWeight& w, EquipRarityType rarity, int weight, int min, int max) {
    EXPECT_EQ(w.RarityType, rarity);
    EXPECT_EQ(w.Weight, weight);
    EXPECT_EQ(w.MinLogicLevel, min);
    EXPECT_EQ(w.MaxLogicLevel, max);
  };
  // Sheet levels count from 1 and stored ones from 0, so "1-20" becomes 0 to 19 and "x>=50"
  // becomes 49 to 99. An empty weight cell gives 0.
  expect(rows[0].RarityWeight[0], EquipRarityType::Common, 7000, 0, 19);
  expect(rows[0].RarityWeight[1], EquipRarityType::Rare, 3000, 49, 99);
  expect(rows[1].RarityWeight[0], EquipRarityType::Common, 1250, 0, 9);
  expect(rows[1].RarityWeight[1], EquipRarityType::Rare, 0, 29, 39);
  expect(rows[2].RarityWeight[0], EquipRarityType::Common, 0, 4, 4);
  expect(rows[2].RarityWeight[1], EquipRarityType::Rare, 0, 0, 99);  // the line ends before its range
}

TEST_F(ForgeLevelTest, ASheetThatCannotBeReadSaysWhy) {
  // The third column is read as experience here too, so "many" fails there, while the fourth
  // column holds the range for Common.
  const std::string header = "title\nCommon\tArtifact\tTổng\tCommon\n";
  // Line numbers in the messages count from 1 and include the title. "<1" leaves no level, "20-10"
  // runs backwards and a bare "7" is no range; a row with too few cells is skipped, which leaves
  // no data rows.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"  \n ", "Text is empty."},
      {"title\nCommon\n", "Expected header + rarity row + at least 1 data row."},
      {"title\nLevel\tExp\n1\t2\t3\n", "No rarity columns found in header row."},
      {header + "1\t2\tmany\n", "Invalid Exp Level Up at line 3: 'many'"},
      {header + "10\t0\t5\t<1\n", "Invalid level range at line 3, rarity Common: '<1'"},
      {header + "10\t0\t5\t20-10\n", "Invalid level range at line 3, rarity Common: '20-10'"},
      {header + "10\t0\t5\t7\n", "Invalid level range at line 3, rarity Common: '7'"},
      {header + "a\tb\n", "No data rows parsed."},
  };
  for (const auto& [text, message] : cases) {
    std::vector<ForgeEquipRarityWeight> rows;
    std::string error;
    EXPECT_FALSE(SORarityConfigData::TryParseForgeLevelUpRarityText(text, rows, error)) << text;
    EXPECT_EQ(error, message) << text;
  }
}

}  // namespace
}  // namespace Games::tests
