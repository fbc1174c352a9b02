/*
 * Reads the shipped mining table through its singleton and holds it against the art folder of the
 * repository. A tuning edit that leaves a depth band with nothing to roll, or that names a sprite
 * nobody drew, fails here.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/mining/so_mining_game_data.h"
#include "tests/game/data/table_fixture.h"

namespace Games::tests {
namespace {

using MiningContentTest = ShippedContentTest;

// The shipped tuning reads whole, every band can roll something, and every look it names is in the art.
TEST_F(MiningContentTest, TheShippedTuningNamesArtThatExists) {
  SOMiningGameData* config = SOMiningGameData::Instance();
  ASSERT_NE(config, nullptr);
  EXPECT_GE(config->GridWidth, 3);
  EXPECT_GE(config->VisibleDepthWindow, 3);
  ASSERT_FALSE(config->SpawnLevels.empty());
  for (const MiningSpawnLevelConfig& band : config->SpawnLevels) {
    int total = 0;
    // Negative weights count as zero, so they cannot cancel a real one: 5 and -5 total 5, not 0.
    for (const MiningSpawnEntry& entry : band.Entries) total += std::max(0, entry.SpawnWeight);
    EXPECT_GT(total, 0) << "band from " << band.MinDepth;
  }
  EXPECT_EQ(config->GetSpawnLevelForDepth(1).MinDepth, 0);  // the shaft's first rows have a band

  const std::filesystem::path art = Korvex::Core::tests::RepoContentDir() / "art";
  std::ifstream iconsFile(art / "icons.json");
  // A missing or malformed icons.json makes parse throw, which fails the test before a sprite is
  // looked up.
  const nlohmann::json icons = nlohmann::json::parse(iconsFile)["icons"];
  // A look is found either as its own SVG file or as a key in the icon list.
  const auto exists = [&](const std::string& sprite) {
    return std::filesystem::exists(art / (sprite + ".svg")) || icons.contains(sprite);
  };
  EXPECT_TRUE(exists(config->EmptyBlockSprite)) << config->EmptyBlockSprite;
  EXPECT_FALSE(config->vfxEmpty.empty());
  for (MiningResourceType type :
       {MiningResourceType::Bronze, MiningResourceType::Silver, MiningResourceType::Gold}) {
    const MiningResourceWeightEntry& entry = config->GetResourceEntry(type);
    // Comparing the type back catches a lookup that answers with another type's entry.
    EXPECT_EQ(entry.ResourceType, type);  // each has its own look
    EXPECT_TRUE(exists(entry.BlockSprite)) << entry.BlockSprite;
    EXPECT_TRUE(exists(entry.IconResource)) << entry.IconResource;
    EXPECT_FALSE(entry.Vfx.empty());
  }
}

}  // namespace
}  // namespace Games::tests
