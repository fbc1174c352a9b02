/*
 * Checks how campaign sheets pasted as tab-separated text become rows, how a stage finds its row,
 * and whether the shipped campaign has a usable row for every stage. The parser tests feed small
 * texts to static functions that fill a vector and an error string. The lookup tests skip the
 * parser and put rows straight into a data object, so a failure there points at the lookup. The
 * last test joins both on real content and parses the text again, since a lookup would hide a gap
 * behind its fallback rows. Sheet rows count levels and waves from 1, while most lookups take them
 * from 0.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "game/battle/campaign/so_campaign_data.h"
#include "game/data/equipment/so_equiment_game_data.h"
#include "game/data/equipment/so_weapon_equip_data.h"
#include "tests/game/data/table_fixture.h"

namespace Games {
namespace {

constexpr const char* kStatHeader =
    "Stage\tLevel\tWave\tMelee Dmg\tMelee Hp\tRange Dmg\tRange Hp\n\t\t\t\t\t\t\n";
constexpr const char* kSpawnHeader = "Stage\tLevel\tWave\tExp\tEnemies\tMelee\tRange\n\t\t\t\t\t\t\n";

// One bad sheet: the exact message expected and the number of rows that must already be in the
// output when parsing stops.
struct ParseCase {
  const char* name;
  std::string text;
  std::string error;
  size_t parsedBefore;
};

// Each malformed sheet fails with its own message, naming the line as counted without empty lines,
// and hands back what it read before the bad line.
TEST(CampaignDataSheets, MalformedSheetsNameTheirFault) {
  const std::string h = kStatHeader;
  const ParseCase cases[] = {
      {"empty", "  \n\t\n", "Text is empty.", 0},
      {"headers only", h, "Expected 2 header rows + at least 1 data row.", 0},
      {"short line", h + "1-1\t1\t1-1\t4\t30\t5\n", "Invalid column count at line 3.", 0},
      {"bad level", h + "1-1\t1\t1-1\t4\t30\t5\t22\nx\tone\t1-2\t4\t30\t5\t22\n",
       "Invalid Level at line 4: 'one'", 1},
      {"blank first level", h + "1-1\t\t1-1\t4\t30\t5\t22\n", "Missing Level before line 3.", 0},
      {"token without dash", h + "1-1\t1\t12\t4\t30\t5\t22\n", "Invalid Wave token at line 3: '12'", 0},
      {"token ending in dash", h + "1-1\t1\t3-\t4\t30\t5\t22\n", "Invalid Wave token at line 3: '3-'", 0},
      {"wave zero", h + "1-1\t1\t1-0\t4\t30\t5\t22\n", "Invalid Wave number at line 3: '1-0'", 0},
      {"comma decimal", h + "1-1\t1\t1-1\t4,5\t30\t5\t22\n", "Invalid Dmg/Hp values at line 3.", 0},
  };
  for (const ParseCase& c : cases) {
    // Fresh outputs for each case keep rows and messages of one sheet from leaking into the next
    // check.
    std::vector<CampaignEnemyStatTextTestEntry> entries;
    std::string error;
    EXPECT_FALSE(SOCampaignData::TryParseCampaignEnemyStatText(c.text, entries, error)) << c.name;
    EXPECT_EQ(error, c.error) << c.name;
    EXPECT_EQ(entries.size(), c.parsedBefore) << c.name;
  }
  std::vector<CampaignEnemySpawnWaveSetupEntry> spawns;
  std::string error;
  // Experience must be a whole number, so 1.5 is refused; the "-" in the Range column is valid and
  // not the cause.
  EXPECT_FALSE(SOCampaignData::TryParseCampaignEnemySpawnWaveSetupText(
      std::string(kSpawnHeader) + "1-1\t1\t1-1\t1.5\t2\t2\t-\n", spawns, error));
  EXPECT_EQ(error, "Invalid Exp/Count values at line 3.");
}

// Levels carry over blank cells, the wave is the number after the last dash, decimals use ".", and
// blank or "-" counts and negative counts read as 0.
TEST(CampaignDataSheets, GoodSheetsReadEveryRow) {
  std::vector<CampaignEnemyStatTextTestEntry> stats;
  std::string error;
  // The text mixes both line endings with empty lines between rows. Its second row has no Level
  // and takes 1 from the row above, and its token x-2-2 gives wave 2.
  ASSERT_TRUE(SOCampaignData::TryParseCampaignEnemyStatText(
      std::string(kStatHeader) + "\r\n1-1\t1\t1-1\t4.5\t30\t5\t22.25\r\n\n1-2\t\tx-2-2\t5\t31\t6\t23\n",
      stats, error))
      << error;
  ASSERT_EQ(stats.size(), 2u);
  EXPECT_EQ(stats[1].Level, 1);
  EXPECT_EQ(stats[1].Wave, 2);
  EXPECT_FLOAT_EQ(stats[0].MeleeDmg, 4.5f);
  EXPECT_FLOAT_EQ(stats[0].RangeHp, 22.25f);

  std::vector<CampaignEnemySpawnWaveSetupEntry> spawns;
  // The Enemies column is blank in both rows and does no harm, as the counts are read from Melee
  // and Range. The -3 in the second row must become 0 without spoiling the 2 beside it.
  ASSERT_TRUE(SOCampaignData::TryParseCampaignEnemySpawnWaveSetupText(
      std::string(kSpawnHeader) + "1-1\t1\t1-1\t15\t\t-\t\n2-1\t2\t2-1\t20\t\t-3\t2\n", spawns, error))
      << error;
  ASSERT_EQ(spawns.size(), 2u);
  EXPECT_EQ(spawns[0].MeleeCount, 0);
  EXPECT_EQ(spawns[0].RangeCount, 0);
  EXPECT_EQ(spawns[1].Level, 2);
  EXPECT_EQ(spawns[1].ExpCompleteWave, 20);
  EXPECT_EQ(spawns[1].MeleeCount, 0);
  EXPECT_EQ(spawns[1].RangeCount, 2);
}

// Stages past the last row repeat it; a stage inside the table without its own row gets the defaults.
TEST(CampaignDataLookup, StagesPastTheTableRepeatItsLastRow) {
  SOCampaignData data;
  // Stat rows hold level, wave, then damage before health for melee and for range. The resolver
  // returns health first, so the row 4, 30 reads back as the pair 30, 4.
  data.enemyStatTextTestEntries = {{1, 1, 4, 30, 5, 20}, {1, 2, 6, 50, 7, 40}};
  data.enemySpawnWaveSetupEntries = {{1, 1, 15, 2, 0}, {1, 3, 19, 2, 1}};
  using K = WaveData::EnemyNameType;
  // This resolver takes level and wave counted from 1, as in the sheet; the getters further down
  // count from 0.
  EXPECT_EQ(data.ResolveTextTestHpAtk(1, 1, K::melee), std::make_pair(30.f, 4.f));
  EXPECT_EQ(data.ResolveTextTestHpAtk(1, 2, K::range), std::make_pair(40.f, 7.f));
  EXPECT_EQ(data.ResolveTextTestHpAtk(1, 6, K::melee), std::make_pair(50.f, 6.f));
  EXPECT_EQ(data.ResolveTextTestHpAtk(9, 1, K::range), std::make_pair(40.f, 7.f));
  // Wave 2 lies inside the spawn table without a row: no enemies, no experience.
  EXPECT_EQ(data.GetEnemySpawnWaveSetupFromTextTest(0, 1).MeleeCount, 0);
  EXPECT_EQ(data.GetExpCompleteWaveFromTextTest(0, 1), 0);
  // Level index 4 is level 5 in the sheet, past the last row 1-3, so that row's experience of 19
  // is used.
  EXPECT_EQ(data.GetEnemySpawnWaveSetupFromTextTest(4, 0).ExpCompleteWave, 19);

  // The enemy stats are the base set with the row's health and attack, both values.
  data.BaseStatCampaignInfo = StatInfo();
  data.BaseStatCampaignInfo->stats = {{CharacterStatType::Hp, 1, 1}, {CharacterStatType::MoveSpeed, 2, 2}};
  // Indexes 0 and 1 select row 1-2 with 50 health and 6 attack. Hp is replaced in its place,
  // MoveSpeed is kept, and Atk is appended because the base set has none, which makes three stats.
  const std::vector<BaseStat> stats = data.GetEnemyStatsFromTextTest(0, 1, K::melee);
  ASSERT_EQ(stats.size(), 3u);
  EXPECT_EQ(stats[0].initValue, 50);
  EXPECT_EQ(stats[0].currentValue, 50);
  EXPECT_EQ(stats[1].statType, CharacterStatType::MoveSpeed);
  EXPECT_EQ(stats[2].statType, CharacterStatType::Atk);
  EXPECT_EQ(stats[2].currentValue, 6);
}

TEST(CampaignDataLookup, MapsGoByBandsOfFiveLevelsAndWavesByTheLevelRow) {
  SOCampaignData data;
  data.mapCampaignVisualConfigs = {{"A", "a"}, {"B", "b"}, {"C", "c"}};
  // The map index is level / 5, wrapped at the number of maps: 4 gives 0, 5 gives 1, and 15 gives
  // 3, which wraps to 0 and so to map A again.
  EXPECT_EQ(data.GetMapCampaignVisualConfig(4)->MainMapPrefab, "A");
  EXPECT_EQ(data.GetMapCampaignVisualConfig(5)->MainMapPrefab, "B");
  EXPECT_EQ(data.GetMapCampaignVisualConfig(15)->MainMapPrefab, "A");
  // The rows give 5 and 3 waves, but GetTotalWave returns the last wave index, one less. Level 7
  // is past the table and uses the last row, hence 2.
  data.waveByLevelInfos = {{0, 5}, {1, 3}};
  EXPECT_EQ(data.GetTotalWave(0), 4);
  EXPECT_EQ(data.GetTotalWave(7), 2);
  EXPECT_EQ(SOCampaignData().GetMapCampaignVisualConfig(0), nullptr);
}

TEST(CampaignDataLookup, ProgressionMultipliesThenAdds) {
  const CampaignStatProgression growth{CharacterStatType::Hp, 2, 1, 1.5f};
  // Two levels multiply by 1.5 twice, 10 * 2.25 = 22.5, then add 2 per level and 1 per wave: 22.5
  // + 4 + 3 = 29.5. Negative level and wave counts act as 0 and leave the base value.
  EXPECT_FLOAT_EQ(growth.Apply(10, 2, 3), 10 * 2.25f + 4 + 3);
  EXPECT_FLOAT_EQ(growth.Apply(10, -1, -1), 10);
}

using CampaignShippedContentTest = tests::ShippedContentTest;

// The shipped campaign can be played through: every stage of at least 30 levels of 5 waves has its own
// rows (a gap would be a wave without enemies that never ends), every wave has enemies and experience,
// the base stats carry the six main stats, and each look's weapon matches its kind.
TEST_F(CampaignShippedContentTest, EveryStageCanBeFoughtAndWon) {
  SOCampaignData* data = SOCampaignData::Instance();
  ASSERT_NE(data, nullptr);
  std::vector<CampaignEnemyStatTextTestEntry> stats;
  std::vector<CampaignEnemySpawnWaveSetupEntry> spawns;
  std::string error;
  ASSERT_TRUE(SOCampaignData::TryParseCampaignEnemyStatText(data->campaignEnemyStatText, stats, error))
      << error;
  ASSERT_TRUE(SOCampaignData::TryParseCampaignEnemySpawnWaveSetupText(data->campaignEnemySpawnWaveSetupText,
                                                                      spawns, error))
      << error;
  ASSERT_GE(data->waveByLevelInfos.size(), 30u);
  // The row counter runs on across levels, so both sheets must list the stages in playing order; a
  // missing, doubled or swapped row shifts the numbers and fails at that stage.
  size_t row = 0;
  for (int level = 0; level < static_cast<int>(data->waveByLevelInfos.size()); ++level) {
    // The value is the last wave index, so 4 means five waves and the loop below includes it.
    ASSERT_GE(data->GetTotalWave(level), 4) << level;
    for (int wave = 0; wave <= data->GetTotalWave(level); ++wave, ++row) {
      // These stop the test before the vectors are read past their end.
      ASSERT_LT(row, spawns.size());
      ASSERT_LT(row, stats.size());
      EXPECT_EQ(spawns[row].Level, level + 1);
      EXPECT_EQ(spawns[row].Wave, wave + 1);
      EXPECT_EQ(stats[row].Level, level + 1);
      EXPECT_EQ(stats[row].Wave, wave + 1);
      EXPECT_GT(spawns[row].MeleeCount + spawns[row].RangeCount, 0) << level << "-" << wave;
      EXPECT_GT(spawns[row].ExpCompleteWave, 0);
      EXPECT_GT(stats[row].MeleeHp, 0);
      EXPECT_GT(stats[row].RangeHp, 0);
    }
  }
  // Equality here means the spawn sheet has no rows beyond the last playable stage.
  EXPECT_EQ(row, spawns.size());

  ASSERT_TRUE(data->BaseStatCampaignInfo.has_value());
  // A set ignores repeated stats, so six entries can only come from six different types with
  // values up to 5.
  std::set<CharacterStatType> main;
  for (const BaseStat& stat : data->BaseStatCampaignInfo->stats)
    if (static_cast<int>(stat.statType) <= 5) main.insert(stat.statType);
  EXPECT_EQ(main.size(), 6u);

  EXPECT_GE(data->mapCampaignVisualConfigs.size(), 3u);
  ASSERT_EQ(data->EnemyCampaignInfos.size(), 2u);
  for (const EnemyCampaignVisualConfig& look : data->enemyVisualConfigs) {
    // The probe holds a single look, so the returned items must all belong to it. A smaller number
    // than the look lists means an item could not be resolved.
    SOCampaignData probe;
    probe.enemyVisualConfigs = {look};
    const std::vector<const SOBaseEquipData*> items = probe.GetEnemyEquipVisuals(look.enemyNameType, 1, 0);
    ASSERT_EQ(items.size(), look.equipVisuals.size()) << "an item of the look is not in the catalogue";
    bool armed = false;
    for (const SOBaseEquipData* item : items)
      if (const auto* weapon = dynamic_cast<const SOWeaponEquipData*>(item)) {
        armed = true;
        // Compares two conditions, so it fails both for a melee enemy with a ranged weapon and for
        // a ranged enemy without one.
        EXPECT_EQ(weapon->UnitAttackType == UnitAttackType::Range,
                  look.enemyNameType == WaveData::EnemyNameType::range)
            << weapon->Id;
      }
    EXPECT_TRUE(armed);
  }
}

}  // namespace
}  // namespace Games
