#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/battle/controller/battle_controller.h"
#include "game/battle/dungeon/dungeon_battle_flow.h"
#include "game/battle/dungeon/dungeon_spawn.h"
#include "game/battle/scene/loading_battle.h"
#include "game/battle/stats/stat_info.h"
#include "game/battle/units/enemy_character.h"
#include "game/battle/units/player_character.h"
#include "game/data/dungeon/so_dungeon_data.h"
#include "game/data/player/player_model.h"
#include "game/data/signals/game_signal.h"
#include "platform/base/log.h"
#include "platform/navigation/follower_agent.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"
#include "scenes/battle/arena/arena_templates.h"
#include "scenes/battle/arena/battle_scene.h"
#include "scenes/battle/units/unit_templates.h"
#include "sdk/firebase_utils.h"
#include "tests/game/battle_campaign/battle_flow_fixture.h"

namespace Games {
namespace {

using engine::Object;
using Scripts::Model::PlayerModel;
using Kind = WaveData::EnemyNameType;
using Texts = std::vector<std::string>;

using tests::kStep;

// The shipped dungeon table and arena with the real controller and both dungeon modes, and plain units
// named after their templates.
class DungeonFlow : public tests::BattleFlowTest {
 protected:
  void SetUp() override {
    ShippedContentTest::SetUp();
    data = SODungeonData::Instance();
    OpenBattle({&data->EnemyDragonInfos, &data->EnemyZombieInfos});
    GameSignal::UI::OnChanegTopBarView.Add([this](const std::string& title) { titles.push_back(title); });
    PlayerModel::ProgressData().SetStage(0, 0);
  }
  void TearDown() override {
    GameSignal::UI::OnChanegTopBarView.Clear();
    BattleFlowTest::TearDown();
  }

  DungeonBattleFlow* Flow(BattleType type) {
    for (const engine::Ref<Object>& mode : controller->battleFlows)
      if (auto* flow = mode->Get<DungeonBattleFlow>(); flow && flow->Type() == type) return flow;
    return nullptr;
  }
  // The first wave of both dungeons becomes these groups.
  void SetGroups(const std::vector<WaveData::EnemySpawnInfo>& groups) {
    for (std::vector<WaveData>* waves : {&data->DragonWaves, &data->ZombieWaves})
      waves->front().enemySpawns = groups;
  }
  static Texts EnemyNames() {
    Texts names;
    for (BaseCharacter* enemy : BattleController::EnemyUnits()) names.push_back(enemy->Owner().Name());
    return names;
  }
  bool CampaignFieldShown() const {
    return controller->loadingBattle->Owner().Parent()->Find("MapParent")->ActiveSelf();
  }

  SODungeonData* data = nullptr;
  Texts titles;
};

// Groups at 5, 0 and 0 s arrive as the two 0-s groups in list order, then the 5-s group; killing the early
// enemies wins nothing, the last enemy's death after the last group does, and the won fight waits in
// EndFight for the end popup. Both dungeons, each with its title, field and enemies.
TEST_F(DungeonFlow, GroupsArriveByTimeAndOnlyTheLastDeathWins) {
  struct Case {
    BattleType type;
    const std::vector<std::string>& ids;
    std::string title;
  };
  const Case cases[] = {
      {BattleType::DungeonDragon, data->EnemyDragonInfos,
       "<sprite index=0><color #FF4949> Dragon's Hoard </color>\n Difficulty 3-4"},
      {BattleType::DungeonZombie, data->EnemyZombieInfos,
       "<sprite index=0><color #8E8E8E>Zombie Outbreak </color>\n Difficulty 3-4"},
  };
  SetGroups({{Kind::melee, 5, 1}, {Kind::range, 0, 2}, {Kind::melee, 0, 1}});
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    titles.clear();
    controller->StartFlow(c.type, 2, 3);
    EXPECT_EQ(titles, Texts{c.title});
    ASSERT_EQ(BattleController::StateBattle(), BattleState::StartFight);
    EXPECT_FALSE(CampaignFieldShown());
    ASSERT_EQ(BattleController::PlayerUnits().size(), 1u);
    Frames(1);
    EXPECT_EQ(EnemyNames(), (Texts{c.ids[1], c.ids[1], c.ids[0]}));
    KillAllEnemies();
    EXPECT_EQ(BattleController::StateBattle(), BattleState::StartFight);
    Frames(4.5f);
    ASSERT_EQ(EnemyNames(), Texts{c.ids[0]});
    EXPECT_TRUE(Flow(c.type)->IsSpawnEnemyAll());
    KillAllEnemies();
    EXPECT_EQ(BattleController::StateBattle(), BattleState::EndFight);
    Frames(1);
    EXPECT_EQ(BattleController::StateBattle(), BattleState::EndFight) << "held for the end popup";
    EXPECT_EQ(BattleController::PlayerUnits().size(), 1u);
  }
}

// Enemies killed as fast as they arrive leave none when the last group is out: the run is won then.
TEST_F(DungeonFlow, ARunKilledAsItArrivesIsWonWhenTheLastArrives) {
  SetGroups({{Kind::melee, 0, 2}, {Kind::range, 0.5f, 1}});
  controller->StartFlow(BattleType::DungeonZombie, 0, 0);
  for (int i = 0; i < 120 && BattleController::StateBattle() == BattleState::StartFight; ++i) {
    KillAllEnemies();
    engine::World::Tick(kStep);
  }
  EXPECT_TRUE(Flow(BattleType::DungeonZombie)->IsSpawnEnemyAll());
  EXPECT_EQ(BattleController::StateBattle(), BattleState::EndFight);
}

// Enemy health and attack grow with the dungeon's own progress, at each dungeon's rate.
TEST_F(DungeonFlow, EnemyStatsGrowWithTheDungeonsProgress) {
  struct Case {
    BattleType type;
    int level, wave;
    float multiplier;
  };
  const Case cases[] = {{BattleType::DungeonDragon, 0, 0, 1},
                        {BattleType::DungeonDragon, 2, 3, 2.15f},
                        {BattleType::DungeonZombie, 1, 5, 1.3f}};
  SetGroups({{Kind::melee, 0, 1}});
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type) * 100 + c.level * 10 + c.wave);
    DungeonDataSave& record = data->DungeonDataSave();
    (c.type == BattleType::DungeonDragon ? record.currentLevelDragonCount : record.currentLevelZombieCount) =
        c.level;
    (c.type == BattleType::DungeonDragon ? record.currentWaveDragonCount : record.currentWaveZombieCount) =
        c.wave;
    StatInfo base = *data->GetModeSettings(c.type).BaseStatInfo;
    controller->StartFlow(c.type, c.level, c.wave);
    Frames(0.2f);
    ASSERT_EQ(BattleController::EnemyUnits().size(), 1u);
    BaseCharacter* enemy = BattleController::EnemyUnits().front();
    EXPECT_FLOAT_EQ(enemy->Stats().GetStatValue(CharacterStatType::Hp),
                    base.GetStatValue(CharacterStatType::Hp) * c.multiplier);
    EXPECT_FLOAT_EQ(enemy->Stats().GetStatValue(CharacterStatType::Atk),
                    base.GetStatValue(CharacterStatType::Atk) * c.multiplier);
  }
}

// The hero's death loses: the units stay in play to the end of the frame of the killing hit, then the
// battle ends with no mode, no key spent, and the campaign's field back.
TEST_F(DungeonFlow, ALossEndsTheBattleAfterTheKillingHitsFrame) {
  SetGroups({{Kind::melee, 0, 2}});
  const int keys = data->GetCurrentKeyCount(BattleType::DungeonDragon);
  controller->StartFlow(BattleType::DungeonDragon, 0, 0);
  Frames(0.2f);
  ASSERT_EQ(BattleController::EnemyUnits().size(), 2u);
  BaseCharacter* hero = BattleController::PlayerUnits().front();
  BaseCharacter* attacker = BattleController::EnemyUnits().front();
  hero->TakenDamage(1e9f, attacker);
  EXPECT_EQ(BattleController::StateBattle(), BattleState::EndFight);
  EXPECT_TRUE(attacker->Owner().ActiveInHierarchy()) << "the attacker's hit is still running";
  EXPECT_EQ(BattleController::EnemyUnits().size(), 2u);
  engine::World::Tick(kStep);
  EXPECT_EQ(BattleController::StateBattle(), BattleState::EndBattle);
  EXPECT_EQ(controller->ActiveFlow(), nullptr);
  EXPECT_TRUE(BattleController::EnemyUnits().empty());
  EXPECT_TRUE(CampaignFieldShown());
  EXPECT_EQ(data->GetCurrentKeyCount(BattleType::DungeonDragon), keys);
}

// Leaving a run mid-spawn for the campaign stops the dungeon's spawning and clears its units; an empty
// first wave spawns nothing and is never won.
TEST_F(DungeonFlow, LeavingMidSpawnStopsTheDungeon) {
  SetGroups({{Kind::melee, 0, 1}, {Kind::melee, 1, 3}});
  controller->StartFlow(BattleType::DungeonDragon, 0, 0);
  Frames(0.2f);
  ASSERT_EQ(BattleController::EnemyUnits().size(), 1u);
  controller->StartFlow(BattleType::Camp, 0, 0);
  EXPECT_TRUE(CampaignFieldShown());
  Frames(2);
  for (BaseCharacter* enemy : BattleController::EnemyUnits())
    EXPECT_EQ(enemy->Owner().Name().rfind("Dragon", 0), std::string::npos) << enemy->Owner().Name();

  SetGroups({});
  controller->StartFlow(BattleType::DungeonZombie, 0, 0);
  Frames(2);
  EXPECT_TRUE(BattleController::EnemyUnits().empty());
  EXPECT_FALSE(Flow(BattleType::DungeonZombie)->IsSpawnEnemyAll());
  EXPECT_EQ(BattleController::StateBattle(), BattleState::StartFight);
}

}  // namespace
}  // namespace Games
