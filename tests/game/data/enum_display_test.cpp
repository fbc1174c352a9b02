/*
 * Checks the tables that give enum members their shown names and art. The first test works on a
 * table built by hand and shows how rows are indexed by member and when that index is renewed. The
 * second loads the shipped tables through the addressable holder and goes through the members of
 * four enums, comparing the art ids in the rows with the ids listed in the repository's art files.
 */
#include <fstream>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/addressable_data_holder.h"
#include "core/enum_extension.h"
#include "core/resources_singleton.h"
#include "game/data/display/so_enum_all_in_game_data.h"
#include "platform/json/json_table.h"
#include "platform/scene/world.h"
#include "tests/core/core_test_fixture.h"

namespace Games {
namespace {

using Korvex::Core::EnumExtension;

OneEnumRarityData Row(EquipRarityType type, std::string name) {
  OneEnumRarityData row;
  row.Type = type;
  row.DisplayName = std::move(name);
  return row;
}

TEST(EnumDisplayTableTest, ALaterRowOfAMemberWinsAndTheMapIsBuiltOnce) {
  SOEnumRarityData table;
  table.datas = {Row(EquipRarityType::Rare, "first"), Row(EquipRarityType::Common, "common"),
                 Row(EquipRarityType::Rare, "second")};
  // The first lookup builds the map from the rows present at that moment. Of the two Rare rows the
  // later one replaces the earlier.
  ASSERT_NE(table.Get(EquipRarityType::Rare), nullptr);
  EXPECT_EQ(table.Get(EquipRarityType::Rare)->DisplayName, "second");
  EXPECT_EQ(table.Get(EquipRarityType::Epic), nullptr);

  table.datas.push_back(Row(EquipRarityType::Epic, "late"));
  // The row was added after the map was built, so it stays unseen until Build is called. Code that
  // changes the rows has to rebuild.
  EXPECT_EQ(table.Get(EquipRarityType::Epic), nullptr);
  table.Build();
  EXPECT_EQ(table.Get(EquipRarityType::Epic)->DisplayName, "late");

  const std::vector<OneEnumRarityData> others = {Row(EquipRarityType::Common, "a")};
  // This form takes another list and a function that gives the key. The row's own Type, Common, is
  // not used, and the earlier map is replaced, so Common is no longer found.
  table.Build(others, [](const OneEnumRarityData&) { return EquipRarityType::Divine; });
  EXPECT_EQ(table.Get(EquipRarityType::Common), nullptr);
  EXPECT_EQ(table.Get(EquipRarityType::Divine)->DisplayName, "a");
}

class ShippedDisplayTablesTest : public Korvex::Core::tests::CoreTest {
 protected:
  const SOEnumAllInGameData& Load() {
    auto* holder = Korvex::Core::ResourcesSingleton<Korvex::Core::AddressableDataHolder>::Instance();
    holder->Initialize();
    // Loading finishes over several frames. The loop waits for 30 frames at most, half a second of
    // game time, so a load that never finishes fails the test and doesn't hang it.
    for (int i = 0; i < 30 && !holder->Initialized(); ++i) engine::World::Tick(1 / 60.f);
    const SOEnumAllInGameData* data = SOEnumAllInGameData::Instance();
    EXPECT_NE(data, nullptr);
    return *data;
  }
  // The ids of the icons cut from the icon sets and of the art drawn for the game.
  static std::set<std::string> ArtIds() {
    std::set<std::string> ids;
    const auto dir = Korvex::Core::tests::RepoContentDir() / "art";
    const nlohmann::json icons = nlohmann::json::parse(std::ifstream(dir / "icons.json"));
    const nlohmann::json sprites = nlohmann::json::parse(std::ifstream(dir / "sprites.json"));
    // Both files go into one set, so a row may name art from either, and an id present in both
    // counts once.
    for (auto& [id, _] : icons["icons"].items()) ids.insert(id);
    for (auto& [id, _] : sprites["sprites"].items()) ids.insert(id);
    return ids;
  }
};

TEST_F(ShippedDisplayTablesTest, EveryMemberHasARowWithNameAndArt) {
  const SOEnumAllInGameData& data = Load();
  const std::set<std::string> art = ArtIds();
  auto hasArt = [&](const std::string& id) { return art.count(id) == 1; };

  for (EquipRarityType rarity : EnumExtension::GetValues<EquipRarityType>()) {
    const OneEnumRarityData* row = data.EnumRarityData.Get(rarity);
    // A missing row stops the test here, since the checks below read from it. The message gives
    // the member's number because there is no row to take a name from.
    ASSERT_NE(row, nullptr) << int(rarity);
    EXPECT_FALSE(row->DisplayName.empty());
    EXPECT_TRUE(hasArt(row->Icon) && hasArt(row->RaritySprite) && hasArt(row->RarityBorderSprite))
        << row->DisplayName;
    EXPECT_EQ(row->Color.size(), 7u);
  }
  for (CharacterStatType stat : EnumExtension::GetValues<CharacterStatType>()) {
    const OneEnumStatData* row = data.EnumStatData.Get(stat);
    ASSERT_NE(row, nullptr) << int(stat);
    // Members 0 to 5 are the main stats and those from 6 on are sub-stats, so the flag in the row
    // must agree with the member's place in the enum.
    EXPECT_EQ(row->IsSub, static_cast<int>(stat) > 5) << row->DisplayName;
    EXPECT_TRUE(hasArt(row->Icon)) << row->DisplayName;
    // Main stats are followed by "+value", sub-stats follow "+value".
    if (row->IsSub)
      EXPECT_EQ(row->DisplayName.front(), ' ') << row->DisplayName;
    else
      EXPECT_EQ(row->DisplayName.back(), ' ') << row->DisplayName;
  }
  for (MiningResourceType resource : EnumExtension::GetValues<MiningResourceType>()) {
    const OneEnumMiningResourceData* row = data.EnumMiningResourceData.Get(resource);
    ASSERT_NE(row, nullptr) << int(resource);
    EXPECT_TRUE(!row->DisplayName.empty() && hasArt(row->Icon) && hasArt(row->SpriteAsset));
  }
  for (RewardType reward : EnumExtension::GetValues<RewardType>()) {
    const OneEnumRewardData* row = data.EnumRewardData.Get(reward);
    ASSERT_NE(row, nullptr) << int(reward);
    EXPECT_TRUE(!row->DisplayName.empty() && hasArt(row->Icon) && hasArt(row->SpriteAsset));
  }
  // The shown name comes from the row, independent of how the member is spelled in the code.
  EXPECT_EQ(data.EnumRarityData.Get(EquipRarityType::Arfifact)->DisplayName, "Artifact");
}

}  // namespace
}  // namespace Games
