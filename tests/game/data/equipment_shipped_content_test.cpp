// The shipped equipment catalogue and forge levels keep the rules the game leans on; breaking one stalls it.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/data/display/so_enum_all_in_game_data.h"
#include "game/data/equipment/so_equiment_game_data.h"
#include "game/data/equipment/so_weapon_equip_data.h"
#include "game/data/forge/forge_controller.h"
#include "game/data/forge/so_rarity_config_data.h"
#include "platform/base/random.h"
#include "platform/scene/world.h"
#include "tests/game/data/table_fixture.h"

namespace Games::tests {
namespace {

namespace fs = std::filesystem;

// The ten rarities are the enum values 0 to 9, so a rarity cast to int can index a row's weights
// or an array of counters.
constexpr int kRarities = 10;

// Both tables are fetched once per test. A failed ASSERT in SetUp makes GoogleTest skip the test
// body, so the tests use the two pointers without checking them again.
class EquipmentShippedContentTest : public ShippedContentTest {
 protected:
  void SetUp() override {
    ShippedContentTest::SetUp();
    catalogue = SOEquimentGameData::Instance();
    levels = SORarityConfigData::Instance();
    ASSERT_NE(catalogue, nullptr);
    ASSERT_NE(levels, nullptr);
  }

  // Every sprite id the build makes: the baked icons, their held and worn looks, and our own art.
  static std::set<std::string> SpriteIds() {
    const fs::path art = Korvex::Core::tests::RepoContentDir() / "art";
    std::set<std::string> ids;
    // The "icons" object is copied out of the parsed document, which is a temporary that dies at
    // the end of this statement.
    const nlohmann::json icons = nlohmann::json::parse(std::ifstream(art / "icons.json"))["icons"];
    for (const auto& [id, icon] : icons.items()) {
      ids.insert(id);
      // The suffixes are derived from what an icon declares: an icon "axe" with a "grip" also
      // yields "axe_held", and one with a "root" or a "pair" yields "axe_worn".
      if (icon.contains("grip")) ids.insert(id + "_held");
      if (icon.contains("root") || icon.contains("pair")) ids.insert(id + "_worn");
    }
    // The iterator does not descend into subfolders, so an .svg counts when it lies directly in
    // the art folder; its id is the file name without the extension.
    for (const auto& file : fs::directory_iterator(art))
      if (file.path().extension() == ".svg") ids.insert(file.path().stem().string());
    return ids;
  }

  SOEquimentGameData* catalogue = nullptr;
  SORarityConfigData* levels = nullptr;
};

TEST_F(EquipmentShippedContentTest, EverySlotIsListedOnceAndEveryForgeSlotHasEveryRarity) {
  std::map<EquipSlotType, int> listed;
  for (const auto& entry : catalogue->LstEquipSlotTypes) {
    ASSERT_NE(entry, nullptr);
    ++listed[entry->EquipSlotType];
  }
  // Ten distinct slots, together with a count of 1 for each below, mean the list holds exactly ten
  // entries.
  EXPECT_EQ(listed.size(), 10u);
  for (const auto& [slot, count] : listed) EXPECT_EQ(count, 1) << static_cast<int>(slot);

  EXPECT_EQ(catalogue->LstEquipForgeSlotTypes().size(), 8u);
  for (const auto& entry : catalogue->LstEquipForgeSlotTypes()) {
    // A set is used because a slot may hold several items of one rarity. A roll picks a rarity and
    // a slot separately, so a rarity absent from a forge slot would make some rolls yield nothing.
    std::set<EquipRarityType> rarities;
    for (const auto& data : *entry->SOEquipDatas) rarities.insert(data->RarityType);
    EXPECT_EQ(rarities.size(), static_cast<size_t>(kRarities)) << static_cast<int>(entry->EquipSlotType);
  }
  EXPECT_GE(catalogue->GetWingCatalog().size(), 5u);
}

TEST_F(EquipmentShippedContentTest, EveryItemHasItsOwnIdNameAndIconALookAndStats) {
  const std::set<std::string> sprites = SpriteIds();
  const SOEnumAllInGameData* display = SOEnumAllInGameData::Instance();
  ASSERT_NE(display, nullptr);
  // These sets live outside the slot loop, so a repeat is caught across the whole catalogue and
  // not just within one slot; firstStats below starts afresh for each slot.
  std::set<std::string> ids;
  std::set<std::string> names;
  std::set<std::string> icons;
  std::set<UnitAttackType> attacks;
  std::set<int> wingTiers;
  for (const auto& entry : catalogue->LstEquipSlotTypes) {
    ASSERT_TRUE(entry->SOEquipDatas);
    std::set<CharacterStatType> firstStats;
    for (const auto& data : *entry->SOEquipDatas) {
      SCOPED_TRACE(data->Id);
      EXPECT_EQ(data->SlotType, entry->EquipSlotType);
      EXPECT_TRUE(ids.insert(data->Id).second);
      EXPECT_FALSE(data->DisplayName.empty());
      EXPECT_TRUE(names.insert(data->DisplayName).second);
      EXPECT_TRUE(sprites.contains(data->IconSprite));
      // The baked set has nine glove shapes for ten rarities: the titan gauntlet wears the steel one.
      if (data->Id != "gloves_titan") EXPECT_TRUE(icons.insert(data->IconSprite).second);
      EXPECT_TRUE(sprites.contains(data->SpriteVisualUnit));
      // This has to be an ASSERT, because front() on an empty vector is undefined behaviour.
      ASSERT_FALSE(data->Stats.empty());
      firstStats.insert(data->Stats.front().StatType);
      for (const StatData& stat : data->Stats) {
        EXPECT_NE(stat.StatType, CharacterStatType::AttackSpeedReduction);
        EXPECT_GT(stat.Value, 0);
        // A stat without a row in the display table gives null here, so a stat newly used on an
        // item needs a display row too.
        EXPECT_NE(display->EnumStatData.Get(stat.StatType), nullptr);
      }
      // Comparing two booleans checks both directions: a weapon-slot item must be a weapon object,
      // and a weapon object may not sit in another slot. The wing check below works alike.
      EXPECT_EQ(entry->EquipSlotType == EquipSlotType::Weapon,
                dynamic_cast<SOWeaponEquipData*>(data.get()) != nullptr);
      EXPECT_EQ(entry->EquipSlotType == EquipSlotType::Wing,
                dynamic_cast<SOWingEquipData*>(data.get()) != nullptr);
      if (const auto* weapon = dynamic_cast<SOWeaponEquipData*>(data.get()))
        attacks.insert(weapon->UnitAttackType);
      if (const auto* wing = dynamic_cast<SOWingEquipData*>(data.get()))
        EXPECT_TRUE(wingTiers.insert(wing->TierIndex).second);
    }
    // All items of a slot must lead with the same stat type. A slot with no items fails too, since
    // its set stays empty.
    EXPECT_EQ(firstStats.size(), 1u) << static_cast<int>(entry->EquipSlotType);
  }
  EXPECT_EQ(attacks, (std::set{UnitAttackType::Melee, UnitAttackType::Range}));
}

TEST_F(EquipmentShippedContentTest, EveryForgeLevelWeighsAllTenRaritiesToTenThousand) {
  ASSERT_GE(levels->forgeEquipRarityWeight.size(), 30u);
  for (size_t level = 0; level < levels->forgeEquipRarityWeight.size(); ++level) {
    SCOPED_TRACE(level);
    const ForgeEquipRarityWeight& row = levels->forgeEquipRarityWeight[level];
    EXPECT_GT(row.LootExpLevelUp, 0);
    // The size is asserted first because the loop below indexes the row by rarity number.
    ASSERT_EQ(row.RarityWeight.size(), static_cast<size_t>(kRarities));
    int sum = 0;
    for (int r = 0; r < kRarities; ++r) {
      const RarityWeight& weight = row.RarityWeight[r];
      // Entries must stand in enum order, so position r holds the weight of rarity r.
      EXPECT_EQ(weight.RarityType, static_cast<EquipRarityType>(r));
      EXPECT_GE(weight.Weight, 0);
      EXPECT_GE(weight.MinLogicLevel, 0);
      EXPECT_LE(weight.MinLogicLevel, weight.MaxLogicLevel);
      EXPECT_LE(weight.MaxLogicLevel, 99);
      sum += weight.Weight;
    }
    // Weights are hundredths of a percent, so 10000 is the full 100%.
    EXPECT_EQ(sum, 10000);
    // The cost of a level may stay equal but never falls. The guard keeps the unsigned level - 1
    // from wrapping at level 0.
    if (level > 0) EXPECT_GE(row.LootExpLevelUp, levels->forgeEquipRarityWeight[level - 1].LootExpLevelUp);
  }
}

// 100,000 seeded rolls at a low, a middle and the last forge level land on each rarity within five standard
// deviations of its weight, never on a rarity of weight 0, and always yield an item.
TEST_F(EquipmentShippedContentTest, SeededRollsFollowTheLevelsWeights) {
  constexpr int kRolls = 100000;
  ForgeController* forge = ForgeController::Instance();
  for (const int level : {0, 12, levels->MaxLevelRarityIndex()}) {
    SCOPED_TRACE(level);
    // RollEquipmentModel takes no level argument, so the level is set on the live record before
    // rolling.
    levels->ExperienceLevelRarityDataSave().LevelRarity = level;
    // A fixed seed for each level makes the counts repeat from run to run, so the statistical
    // bounds below cannot fail at random.
    engine::Random::Seed(20261229 + level);
    std::vector<int> counts(kRarities, 0);
    for (int i = 0; i < kRolls; ++i) {
      const auto item = forge->RollEquipmentModel();
      ASSERT_NE(item, nullptr);
      ++counts[static_cast<int>(item->EquipRarityType)];
    }
    // Rolls write log lines that the fixture captures; dropping them keeps three rounds of 100,000
    // rolls from piling up.
    lines_.clear();
    for (const RarityWeight& weight : levels->GetCurrentLvRarity(level)) {
      const double p = weight.Weight / 10000.0;
      const int seen = counts[static_cast<int>(weight.RarityType)];
      // Weight 0 is checked exactly, since the tolerance below would come to 1 and let a stray
      // item pass.
      if (weight.Weight == 0) {
        EXPECT_EQ(seen, 0);
      } else {
        // The spread is that of a binomial count. A weight of 2500 expects 25000 items with a
        // deviation of about 137, so the count may be off by about 686; the extra 1 keeps the
        // tolerance above zero when p is 1.
        EXPECT_NEAR(seen, kRolls * p, 5 * std::sqrt(kRolls * p * (1 - p)) + 1)
            << static_cast<int>(weight.RarityType);
      }
    }
  }
}

}  // namespace
}  // namespace Games::tests
