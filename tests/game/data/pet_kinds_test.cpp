/*
 * Tests the pet data below the controller: stat formulas and number texts, the overrides and
 * descriptions of single kinds, catalogue lookups, the import of summon levels from tab-separated
 * text, and the random rolls. Most of these build their objects in memory, and the roll tests use
 * a fixed seed. The last test loads the shipped catalogue and checks it for unique and complete
 * entries, known icons, and weights that add up at each summon level. Weights are in hundredths of
 * a percent throughout the import and the shipped table, so 10000 stands for 100%.
 */
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/data/pets/pet_stat_format_utils.h"
#include "game/data/pets/so_pet_game_data.h"
#include "platform/base/random.h"
#include "platform/json/json_table.h"
#include "tests/game/data/table_fixture.h"

namespace Games {
namespace {

// The three numbers are the base, the amount added per level and the factor per level, both
// counted from level 1. So 150 + 2 * 15 = 180 and 100 * 1.1 * 1.1 = 121 at level 3. Level 0 gives
// the base, and a factor of 0 or below is taken as 1: {100, 10, -2} at level 2 is 110.
TEST(PetKindsTest, StatFormulaByLevel) {
  struct Case {
    PetLevelStatFormula formula;
    int level;
    float expected;
  };
  const Case cases[] = {
      {{150, 15, 1}, 0, 150},   {{150, 15, 1}, 1, 150}, {{150, 15, 1}, 3, 180},
      {{100, 0, 1.1f}, 3, 121}, {{100, 10, 0}, 3, 120}, {{100, 10, -2}, 2, 110},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.formula.Evaluate(c.level), c.expected, 1e-3f) << c.level;
}

// Percent texts carry no sign and round halves to even: 0.5 becomes 0 and 1.5 becomes 2. A weight
// of 1250 reads as 12.50%.
TEST(PetKindsTest, NumberTexts) {
  EXPECT_EQ(PetStatFormatUtils::FormatPercent(0.15f), "15");
  EXPECT_EQ(PetStatFormatUtils::FormatPercent(0.005f), "0");
  EXPECT_EQ(PetStatFormatUtils::FormatPercent(0.015f), "2");
  EXPECT_EQ((PetRarityWeightEntry{PetRarityType::Rare, 1250}.DisplayWeight()), "12.50%");
  EXPECT_EQ(PetStatFormatUtils::FormatForUi(1234), "1.23K");
}

TEST(PetKindsTest, KindsOverrideOnlyTheirOwnStats) {
  SOPoisonPetData poison;
  EXPECT_FLOAT_EQ(poison.GetDamageAtLevel(2), 132);
  EXPECT_FLOAT_EQ(poison.GetDamagePerTickAtLevel(2), 22);
  EXPECT_FLOAT_EQ(poison.GetHealAtLevel(2), 0);
  EXPECT_FLOAT_EQ(poison.GetHealthAtLevel(5), 10);
  // Called without a level, the text uses the numbers of level 1: 120 and 20, against 132 and 22
  // at level 2.
  EXPECT_EQ(poison.GetSkillDescriptionText(),
            "Every 2s, hits 3 nearest enemies for 120 Damage and poisons them for 5s (20 Damage / 1s).");
  SOLifeHornPetData horn;
  // One tick heals 795 and the text promises 1.59K a second, which makes two ticks a second.
  EXPECT_FLOAT_EQ(horn.GetHealPerTickAtLevel(1), 795);
  EXPECT_FLOAT_EQ(horn.GetDamagePerTickAtLevel(1), 0);
  EXPECT_EQ(horn.GetSkillDescriptionText(),
            "Fires a continuous healing ray that restores 1.59K Health per second");
  SOBloodBuffPetData blood;
  // A cooldown with a fraction keeps it in the text, while a whole one prints without decimals, as
  // in "Every 2s".
  blood.Cooldown = 2.5f;
  EXPECT_EQ(blood.GetSkillDescriptionText(), "Every 2.5s, heals the player for 15% of Max HP.");
  SOSnowFangPetData fang;
  EXPECT_EQ(fang.GetSkillDescriptionText(),
            "Fires an ice ball that deals 1.52K Damage and slows the target by 50%");
  SOIceOrbPetData ice;
  EXPECT_EQ(ice.GetSkillDescriptionText(3),
            "Every 2s, fires 2 ice orbs at nearest enemies, each dealing 96 Damage.");
}

// A catalogue with no summon levels must still answer: index 0, no config, 0 experience and an
// empty weight list. Shard costs need no table, and the static helpers accept a null kind.
TEST(PetKindsTest, CatalogueLookups) {
  SOPetGameData catalogue;
  EXPECT_EQ(catalogue.GetRequiredShard(1), 20);
  EXPECT_EQ(catalogue.GetRequiredShard(0), 10);
  EXPECT_EQ(catalogue.MaxPetRarityLevelIndex(), 0);
  EXPECT_EQ(catalogue.GetPetLevelRarityConfig(0), nullptr);
  EXPECT_EQ(catalogue.GetCurrentPetExpLevelUp(3), 0);
  EXPECT_TRUE(catalogue.GetCurrentPetLvRarity(0).empty());
  EXPECT_EQ(SOPetGameData::GetDamageAtLevel(nullptr, 3), 0);
  EXPECT_EQ(SOPetGameData::GetSkillDescriptionAtLevel(nullptr, 3), "");
  catalogue.petLevelRarityConfigs = {{10, {}}, {20, {}}};
  // With levels present, an index outside the list is moved to the nearest end: -4 reads the first
  // level and 9 the last.
  EXPECT_EQ(catalogue.GetCurrentPetExpLevelUp(-4), 10);
  EXPECT_EQ(catalogue.GetCurrentPetExpLevelUp(9), 20);
  EXPECT_EQ(catalogue.GetById(1), nullptr);
  EXPECT_EQ(catalogue.PetCompanionPrefab(1), "");
}

// The sample mixes what a pasted sheet may contain: a title line, Windows line ends, a blank line,
// a row that is too short and a totals column. The blank and short rows are skipped and the totals
// column yields no weight. In the experience column "1.000" is one thousand, while "87,5 %" has a
// decimal comma and becomes 8750.
TEST(PetKindsTest, SummonLevelImport) {
  std::vector<PetLevelRarityConfig> configs;
  std::string error;
  const std::string text =
      "Summon table\r\n"
      "Level\tName\tExp\tCommon\tRARE\tArtifact\tTổng\n"
      "\n"
      "1\tfirst\t1.000\t87,5 %\t12.5%\n"
      "short\tline\n"
      "2\tsecond\t2000\t50%\t40%\t10%\t100%\n";
  ASSERT_TRUE(SOPetGameData::TryParsePetLevelUpRarityText(text, configs, error)) << error;
  ASSERT_EQ(configs.size(), 2u);
  EXPECT_EQ(configs[0].ExpLevelUp, 1000);
  ASSERT_EQ(configs[0].RarityWeights.size(), 3u);
  EXPECT_EQ(configs[0].RarityWeights[0].Weight, 8750);
  EXPECT_EQ(configs[0].RarityWeights[1].RarityType, PetRarityType::Rare);
  EXPECT_EQ(configs[0].RarityWeights[1].Weight, 1250);
  // The header "Artifact" maps to the enumerator spelled Arfifact. The first row has no cell in
  // that column, which gives a weight of 0 and not an error.
  EXPECT_EQ(configs[0].RarityWeights[2].RarityType, PetRarityType::Arfifact);
  EXPECT_EQ(configs[0].RarityWeights[2].Weight, 0);
  EXPECT_EQ(configs[1].RarityWeights[2].Weight, 1000);

  struct Case {
    std::string text;
    std::string error;
  };
  // The first three columns are found by position, as the headers a, b and c show; rarity names
  // are looked for from the fourth on. The line number in the message counts from 1 and includes
  // both header lines.
  const Case failures[] = {
      {"  ", "Text is empty."},
      {"h\nCommon\n", "Expected header + rarity row + at least 1 data row."},
      {"h\nLevel\tName\tExp\n1\ta\t5\n", "No rarity columns found in header row."},
      {"h\na\tb\tc\tCommon\n1\ta\t5\t100\n2\tb\tx5\t100\n", "Invalid Exp Level Up at line 4: 'x5'"},
      {"h\na\tb\tc\tCommon\nonly\ttwo\n", "No data rows parsed."},
  };
  for (const Case& c : failures) {
    EXPECT_FALSE(SOPetGameData::TryParsePetLevelUpRarityText(c.text, configs, error));
    EXPECT_EQ(error, c.error);
    // The two levels of the import above are gone by now: the vector holds just the one row that
    // came before the bad one.
    if (c.error.starts_with("Invalid")) EXPECT_EQ(configs.size(), 1u);  // rows read before the bad one stay
  }
  // Text that is not a number gives a weight of 0 without an error.
  EXPECT_EQ(SOPetGameData::ParsePercentToWeight("abc"), 0);
  EXPECT_EQ(SOPetGameData::ParsePercentToWeight(""), 0);
}

class PetRollTest : public Korvex::Core::tests::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    Korvex::Core::MonoSingletonSession::BeginSession();
    engine::Random::Seed(7);
  }
  // The catalogue takes over ownership of the kind, so the rarity has to be set before the move.
  void AddKind(int id, PetRarityType rarity) {
    auto kind = std::make_unique<SONormalShotPetData>();
    kind->Id = id;
    kind->RarityType = rarity;
    catalogue.SOBasePetDatas.push_back(std::move(kind));
  }
  SOPetGameData catalogue;
};

TEST_F(PetRollTest, RarityFollowsTheWeightsOfTheSummonLevel) {
  EXPECT_EQ(catalogue.RollPetRarity(), PetRarityType::Common);  // no level at all
  // The weights need not add up to 10000; the roll goes by their share of the total. A weight of 0
  // must not be drawn even though it comes first in the list.
  catalogue.petLevelRarityConfigs = {{100, {{PetRarityType::Common, 0}, {PetRarityType::Rare, 100}}}};
  for (int i = 0; i < 50; ++i) EXPECT_EQ(catalogue.RollPetRarity(), PetRarityType::Rare);
  // Negative weights leave nothing to draw from, and the roll falls back to Common.
  catalogue.petLevelRarityConfigs = {{100, {{PetRarityType::Epic, -5}, {PetRarityType::Rare, -1}}}};
  EXPECT_EQ(catalogue.RollPetRarity(), PetRarityType::Common);
}

// The weights total 10000, so 100000 rolls should give about 70000, 25000 and 5000. The margins
// are over four standard deviations wide (about 145, 137 and 69), so a different seed should
// rarely fail.
TEST_F(PetRollTest, SeededRollsMatchTheWeights) {
  catalogue.petLevelRarityConfigs = {
      {100, {{PetRarityType::Common, 7000}, {PetRarityType::Uncommon, 2500}, {PetRarityType::Epic, 500}}}};
  std::map<PetRarityType, int> counts;
  constexpr int kRolls = 100000;
  for (int i = 0; i < kRolls; ++i) ++counts[catalogue.RollPetRarity()];
  // Has to come before the lookups below, because operator[] would add a missing rarity to the map
  // and change its size.
  EXPECT_EQ(counts.size(), 3u);
  EXPECT_NEAR(counts[PetRarityType::Common], 70000, 700);
  EXPECT_NEAR(counts[PetRarityType::Uncommon], 25000, 600);
  EXPECT_NEAR(counts[PetRarityType::Epic], 5000, 300);
}

// The search starts at the asked rarity and goes down, and takes a higher one only if nothing is
// found. With Epic and Uncommon present, Rare gives the Uncommon pet and Legendary the Epic one,
// the nearest below.
TEST_F(PetRollTest, PickFallsBackToLowerRaritiesThenTheWholeCatalogue) {
  EXPECT_EQ(catalogue.PickPetByRarityWithFallback(PetRarityType::Rare), nullptr);
  AddKind(5, PetRarityType::Epic);
  EXPECT_EQ(catalogue.PickPetByRarityWithFallback(PetRarityType::Rare)->Id, 5);  // nothing at or below Rare
  AddKind(6, PetRarityType::Uncommon);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(catalogue.PickPetByRarityWithFallback(PetRarityType::Rare)->Id, 6);
  EXPECT_EQ(catalogue.PickPetByRarityWithFallback(PetRarityType::Legendary)->Id, 5);
  // An empty slot in the list must be skipped, not followed.
  catalogue.SOBasePetDatas.push_back(nullptr);
  EXPECT_EQ(catalogue.GetPetsByRarity(PetRarityType::Epic).size(), 1u);
}

// The shipped catalogue: what the summon screens and the battle rely on.
class PetContentTest : public tests::ShippedContentTest {};

TEST_F(PetContentTest, ShippedCatalogueIsComplete) {
  const SOPetGameData* catalogue = SOPetGameData::Instance();
  ASSERT_NE(catalogue, nullptr);
  std::ifstream iconsFile(Korvex::Core::tests::RepoContentDir() / "art/icons.json");
  const nlohmann::json icons = nlohmann::json::parse(iconsFile);
  ASSERT_EQ(catalogue->SOBasePetDatas.size(), 11u);
  std::set<int> ids;
  std::set<std::string> names;
  std::set<std::string> icons_;
  std::set<PetRarityType> rarities;
  for (const auto& kind : catalogue->SOBasePetDatas) {
    ASSERT_NE(kind, nullptr);
    SCOPED_TRACE(kind->Name);
    // insert reports false for a value already in the set, so a duplicate id, name or icon fails
    // here.
    EXPECT_TRUE(ids.insert(kind->Id).second);
    EXPECT_TRUE(names.insert(kind->Name).second);
    EXPECT_TRUE(icons_.insert(kind->IconUI).second);
    EXPECT_FALSE(kind->Name.empty());
    EXPECT_EQ(kind->IconUI.rfind("pet_", 0), 0u);
    EXPECT_TRUE(icons["icons"].contains(kind->IconUI));
    EXPECT_LE(kind->RarityType, PetRarityType::Legendary);
    rarities.insert(kind->RarityType);
    EXPECT_GT(kind->GetHealthAtLevel(2), kind->GetHealthAtLevel(1));
    // Healing kinds may deal no damage at all, so growth in either number is enough.
    const bool grows = kind->GetDamageAtLevel(2) > kind->GetDamageAtLevel(1) ||
                       kind->GetHealAtLevel(2) > kind->GetHealAtLevel(1);
    EXPECT_TRUE(grows);
    EXPECT_FALSE(kind->GetSkillDescriptionText().empty());
    EXPECT_GT(kind->Cooldown, 0);
  }
  EXPECT_EQ(rarities.size(), 5u);  // Common to Legendary all appear
  ASSERT_FALSE(catalogue->petLevelRarityConfigs.empty());
  // The first level sets the pattern: the others must list the same rarities in the same order.
  // The size is asserted first, since the loop indexes both lists.
  const auto& first = catalogue->petLevelRarityConfigs.front().RarityWeights;
  for (const PetLevelRarityConfig& level : catalogue->petLevelRarityConfigs) {
    EXPECT_GT(level.ExpLevelUp, 0);
    ASSERT_EQ(level.RarityWeights.size(), first.size());
    int total = 0;
    for (size_t i = 0; i < first.size(); ++i) {
      EXPECT_EQ(level.RarityWeights[i].RarityType, first[i].RarityType);
      EXPECT_GE(level.RarityWeights[i].Weight, 0);
      total += level.RarityWeights[i].Weight;
    }
    EXPECT_EQ(total, 10000);
  }
  EXPECT_GE(catalogue->DailyAdSummonLimit, 1);
  EXPECT_GE(catalogue->MaxEquippedSlots, 1);
}

}  // namespace
}  // namespace Games
