#include <gtest/gtest.h>

#include "game/data/dungeon/so_dungeon_data.h"
#include "tests/game/data/table_fixture.h"

namespace Games {
namespace {

using DungeonShippedContentTest = tests::ShippedContentTest;

// Each dungeon has a wave per wave of a level, every wave spawns enemies, and the base stats carry
// the six main stats with health and attack above 0, so a run can be fought and won.
TEST_F(DungeonShippedContentTest, BothDungeonsCanBeFought) {
  SODungeonData* dungeon = SODungeonData::Instance();
  ASSERT_NE(dungeon, nullptr);
  for (BattleType type : {BattleType::DungeonDragon, BattleType::DungeonZombie}) {
    const SODungeonData::DungeonModeSettings settings = dungeon->GetModeSettings(type);
    EXPECT_GT(settings.MaxKeyCount, 0);
    EXPECT_GT(settings.BaseRewardCount, 0);
    EXPECT_GT(settings.BaseWaveLimit, 0);
    ASSERT_EQ(static_cast<int>(settings.Waves->size()), settings.BaseWaveLimit);
    for (size_t i = 0; i < settings.Waves->size(); ++i) {
      EXPECT_EQ((*settings.Waves)[i].waveIndex, static_cast<int>(i));
      EXPECT_GT((*settings.Waves)[i].TotalAmountEnemy(), 0);
    }
    StatInfo stats = *settings.BaseStatInfo;
    ASSERT_EQ(stats.Stats().size(), 6u);
    for (int main = 0; main <= 5; ++main) {
      EXPECT_EQ(static_cast<int>(stats.Stats()[main].statType), main);
    }
    EXPECT_GT(stats.GetStatValue(CharacterStatType::Hp), 0);
    EXPECT_GT(stats.GetStatValue(CharacterStatType::Atk), 0);
  }
}

}  // namespace
}  // namespace Games
