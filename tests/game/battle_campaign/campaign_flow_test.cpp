#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "core/mono_singleton_session.h"
#include "game/battle/campaign/campaign_battle_flow.h"
#include "game/battle/campaign/campaign_loot_exp.h"
#include "game/battle/campaign/campaign_spawn.h"
#include "game/battle/campaign/so_campaign_data.h"
#include "game/battle/controller/battle_controller.h"
#include "game/battle/scene/main_map.h"
#include "game/battle/skills/battle_skill_controller.h"
#include "game/battle/units/enemy_character.h"
#include "game/battle/units/player_character.h"
#include "game/data/forge/so_rarity_config_data.h"
#include "game/data/player/player_model.h"
#include "game/data/signals/game_signal.h"
#include "platform/navigation/follower_agent.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"
#include "platform/services/event_log.h"
#include "scenes/battle/arena/arena_templates.h"
#include "scenes/battle/arena/battle_scene.h"
#include "scenes/battle/units/unit_templates.h"
#include "sdk/firebase_utils.h"
#include "tests/game/battle_campaign/battle_flow_fixture.h"

namespace Games {
namespace {

using engine::Object;
using Scripts::Model::PlayerModel;
using Texts = std::vector<std::string>;

using tests::kStep;

// The shipped campaign table and arena with the real controller and campaign mode, and plain units.
class CampaignFlow : public tests::BattleFlowTest {
 protected:
  void SetUp() override {
    ShippedContentTest::SetUp();
    engine::EventLog::KeepUnread();
    OpenBattle({&SOCampaignData::Instance()->EnemyCampaignInfos});
    flow = controller->battleFlows.front()->Get<CampaignBattleFlow>();
    GameSignal::Mode::OnCampaignWaveResult.Add([this](bool won, int level, int wave) {
      results.push_back(std::string(won ? "won " : "lost ") + std::to_string(level) + "-" +
                        std::to_string(wave));
    });
    PlayerModel::ProgressData().SetStage(0, 0);
    LootExp();  // the forge record announces itself when first made
    Events();
  }
  void TearDown() override {
    GameSignal::Mode::OnCampaignWaveResult.Clear();
    BattleFlowTest::TearDown();
  }
  static Texts Events() { return engine::EventLog::TakeUnread(); }
  static std::string Event(const char* name, const char* level) {
    return std::string(R"({"service":"firebase","name":")") + name + R"(","params":{"level":")" + level +
           "\"}}";
  }
  // Runs until every enemy of the wave is on the field.
  void AwaitWave() {
    for (int i = 0; i < 60 && !flow->IsSpawnEnemyAll(); ++i) engine::World::Tick(kStep);
    ASSERT_TRUE(flow->IsSpawnEnemyAll());
  }
  static int LootExp() {
    return static_cast<int>(SORarityConfigData::Instance()->ExperienceLevelRarityDataSave().LootExp);
  }

  CampaignBattleFlow* flow = nullptr;
  std::vector<std::string> results;
};

// A won wave opens the doors, walks the hero out, adds the wave's experience once its orbs reached the
// hero, and saves and starts the next wave; the events pair up.
TEST_F(CampaignFlow, AWonWaveAdvancesTheSavedStageWithItsExperience) {
  controller->StartFlow(BattleType::Camp, 0, 0);
  EXPECT_EQ(BattleController::StateBattle(), BattleState::StartFight);
  EXPECT_EQ(Events(), (Texts{Event("start_level", "1-1")}));
  AwaitWave();
  EXPECT_EQ(BattleController::EnemyUnits().size(), 2u) << "the sheet's first wave has two melee enemies";
  ASSERT_EQ(BattleController::PlayerUnits().size(), 1u);

  const int expBefore = LootExp();
  KillAllEnemies();
  EXPECT_EQ(BattleController::StateBattle(), BattleState::CompleteFight);
  EXPECT_EQ(Events(), (Texts{Event("complete_level", "1-1")}));
  MainMap* map = flow->CurrentMainMap();
  ASSERT_NE(map, nullptr);
  Frames(0.5f);
  EXPECT_EQ(results, (Texts{"won 0-1"}));
  EXPECT_FALSE(map->IsOpen);
  EXPECT_EQ(PlayerModel::ProgressData().CurrentWave, 0) << "saved only after the walk";

  for (int i = 0; i < 60 * 10 && BattleController::StateBattle() != BattleState::StartFight; ++i)
    engine::World::Tick(kStep);
  ASSERT_EQ(BattleController::StateBattle(), BattleState::StartFight);
  EXPECT_EQ(PlayerModel::ProgressData().CurrentLevel, 0);
  EXPECT_EQ(PlayerModel::ProgressData().CurrentWave, 1);
  EXPECT_EQ(controller->CurrentWave(), 1);
  EXPECT_EQ(LootExp() - expBefore, SOCampaignData::Instance()->GetExpCompleteWaveFromTextTest(0, 0));
  EXPECT_EQ(Events(), (Texts{Event("start_level", "1-2")}));
  EXPECT_FALSE(map->IsOpen) << "the next stage starts with closed doors";
}

// A lost first wave of a later level replays the last wave of the level before, 2 s later, without
// experience, and the orbs on the field are cleared.
TEST_F(CampaignFlow, ALostWaveStepsBackAfterTwoSeconds) {
  PlayerModel::ProgressData().SetStage(3, 0);
  controller->StartFlow(BattleType::Camp, 3, 0);
  AwaitWave();
  const int expBefore = LootExp();
  BattleController::EnemyUnits().front()->TakenDamage(1e9f, nullptr);
  auto* loot = controller->battleFlows.front()->Get<CampaignLootExp>();
  EXPECT_GT(loot->OrbCount(), 0u);
  Events();
  BattleController::PlayerUnits().front()->TakenDamage(1e9f, nullptr);
  EXPECT_EQ(BattleController::StateBattle(), BattleState::EndFight);
  EXPECT_EQ(results, (Texts{"lost 2-4"}));
  EXPECT_EQ(Events(), (Texts{Event("fail_level", "4-1")}));
  EXPECT_EQ(loot->OrbCount(), 0u);
  Frames(1.9f);
  EXPECT_EQ(BattleController::StateBattle(), BattleState::EndFight);
  Frames(0.2f);
  EXPECT_EQ(BattleController::StateBattle(), BattleState::StartFight);
  EXPECT_EQ(PlayerModel::ProgressData().CurrentLevel, 2);
  EXPECT_EQ(PlayerModel::ProgressData().CurrentWave, 4);
  EXPECT_EQ(LootExp(), expBefore);
  EXPECT_EQ(Events(), (Texts{Event("start_level", "3-5")}));
}

// The win is decided only once every enemy was spawned: killing the first enemies while the rest are
// still arriving does not win, and the death of the last one does.
TEST_F(CampaignFlow, TheWinWaitsForTheLastSpawnedEnemy) {
  PlayerModel::ProgressData().SetStage(0, 4);
  controller->StartFlow(BattleType::Camp, 0, 4);
  engine::World::Tick(kStep);
  engine::World::Tick(kStep);
  ASSERT_FALSE(flow->IsSpawnEnemyAll());
  KillAllEnemies();
  EXPECT_EQ(BattleController::StateBattle(), BattleState::StartFight);
  AwaitWave();
  KillAllEnemies();
  EXPECT_EQ(BattleController::StateBattle(), BattleState::CompleteFight);
}

// Enemies killed as fast as they arrive leave none when the last is spawned: the wave is won then.
TEST_F(CampaignFlow, AWaveKilledAsItArrivesIsWonWhenTheLastArrives) {
  controller->StartFlow(BattleType::Camp, 0, 0);
  for (int i = 0; i < 60 && BattleController::StateBattle() == BattleState::StartFight; ++i) {
    KillAllEnemies();
    engine::World::Tick(kStep);
  }
  EXPECT_TRUE(flow->IsSpawnEnemyAll());
  EXPECT_EQ(BattleController::StateBattle(), BattleState::CompleteFight);
}

// With the gateway blocked after all, the hero walks as far as its path goes and the next stage starts.
TEST_F(CampaignFlow, TheExitWalkEndsWhereItsPathEnds) {
  controller->StartFlow(BattleType::Camp, 0, 0);
  AwaitWave();
  KillAllEnemies();
  MainMap* map = flow->CurrentMainMap();
  for (int i = 0; i < 120 && !map->IsOpen; ++i) engine::World::Tick(kStep);
  ASSERT_TRUE(map->IsOpen);
  map->gateBlock->SetActive(true);
  for (int i = 0; i < 60 * 10 && BattleController::StateBattle() != BattleState::StartFight; ++i)
    engine::World::Tick(kStep);
  EXPECT_EQ(BattleController::StateBattle(), BattleState::StartFight);
  EXPECT_EQ(PlayerModel::ProgressData().CurrentWave, 1);
}

// Leaving the campaign mid-fight closes its open "start_level" once; leaving again sends nothing.
TEST_F(CampaignFlow, LeavingMidFightFailsTheOpenLevelOnce) {
  controller->StartFlow(BattleType::Camp, 0, 0);
  Events();
  controller->SetStateBattle(BattleState::EndBattle);
  EXPECT_EQ(Events(), (Texts{Event("fail_level", "1-1")}));
  flow->Exit();
  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(BattleController::Characters().empty());
}

// Melee enemies arrive first, one a frame after a frame's pause, then the ranged ones; the wave counts as
// fully spawned only after the last.
TEST_F(CampaignFlow, EnemiesArriveOneAFrameMeleeFirst) {
  PlayerModel::ProgressData().SetStage(0, 4);
  controller->StartFlow(BattleType::Camp, 0, 4);
  const CampaignEnemySpawnWaveSetupEntry setup =
      SOCampaignData::Instance()->GetEnemySpawnWaveSetupFromTextTest(0, 4);
  ASSERT_EQ(setup.MeleeCount, 3);
  ASSERT_EQ(setup.RangeCount, 2);
  std::vector<std::string> arrivals;
  for (int frame = 0; frame < 12; ++frame) {
    engine::World::Tick(kStep);
    const auto& enemies = BattleController::EnemyUnits();
    if (enemies.size() > arrivals.size()) {
      ASSERT_EQ(enemies.size(), arrivals.size() + 1) << "one enemy a frame";
      arrivals.push_back(enemies.back()->Owner().SourceTemplate()->id);
    }
    if (arrivals.size() < 5) EXPECT_FALSE(flow->IsSpawnEnemyAll());
  }
  EXPECT_TRUE(flow->IsSpawnEnemyAll());
  EXPECT_EQ(arrivals, (Texts{"EnemyMelee", "EnemyMelee", "EnemyMelee", "EnemyRange", "EnemyRange"}));
  // Every enemy stands on the grid's upper half, where the hero can reach it.
  for (BaseCharacter* enemy : BattleController::EnemyUnits()) EXPECT_GE(enemy->Position().y, -1.f);
}

// Levels 0 to 4 share a map and level 5 swaps in the next; the grid keeps only the upper half's cells
// outside the minimum radius, on walkable points the hero's spawn point reaches.
TEST_F(CampaignFlow, MapsSwapByBandAndTheGridUsesTheUpperHalf) {
  auto* spawn = controller->battleFlows.front()->GetInChildren<CampaignSpawn>(true);
  spawn->SpawnMap(0);
  MainMap* first = spawn->CurrentMap();
  spawn->SpawnMap(4);
  EXPECT_EQ(spawn->CurrentMap(), first);
  spawn->SpawnMap(5);
  ASSERT_NE(spawn->CurrentMap(), nullptr);
  EXPECT_NE(spawn->CurrentMap(), first);
  EXPECT_EQ(spawn->CurrentMap()->Owner().SourceTemplate()->id, "MainMap_Desert");

  const engine::Vec3 center(0, -1, 0);
  spawn->GenerateSpawnGrid(center);
  ASSERT_FALSE(spawn->SpawnPoints().empty());
  EXPECT_LE(spawn->SpawnPoints().size(), 8u);
  for (const engine::Vec3& point : spawn->SpawnPoints()) {
    EXPECT_GE(point.y, center.y);
    EXPECT_GT(glm::length(engine::Vec2(point - center)), spawn->radiusSpawnEnemyMin - 0.3f);
  }
}

// Once the fight's units are spawned the hero's skill is registered on its full cooldown, and it casts only
// once auto-cast is switched on, restarting its cooldown.
TEST_F(CampaignFlow, TheHerosSkillWaitsForAutoCast) {
  controller->StartFlow(BattleType::Camp, 0, 0);
  AwaitWave();
  BattleSkillController* skills = BattleSkillController::Instance();
  ASSERT_EQ(skills->RegisteredSkills().size(), 1u);
  IBattleSkill* skill = skills->RegisteredSkills().front();
  EXPECT_EQ(skill->SkillType(), BattleSkillType::Player);
  int casts = 0;
  GameSignal::Game::BattleSkill::OnSkillCast.Add([&casts](int) { ++casts; });
  Frames(skill->CooldownDuration() + 0.5f);
  EXPECT_TRUE(skill->IsReady());
  EXPECT_EQ(casts, 0) << "auto-cast starts off";
  skills->SetAutoSkill(true);
  engine::World::Tick(kStep);
  EXPECT_EQ(casts, 1);
  EXPECT_FLOAT_EQ(skill->CooldownRemaining(), skill->CooldownDuration());
  GameSignal::Game::BattleSkill::OnSkillCast.Clear();
}

// Opening the mine drops the fight's skills with its units, so nothing casts while the mine is open.
TEST_F(CampaignFlow, AMiningSessionClearsTheBattleSkills) {
  controller->StartFlow(BattleType::Camp, 0, 0);
  AwaitWave();
  BattleSkillController* skills = BattleSkillController::Instance();
  skills->SetAutoSkill(true);
  ASSERT_EQ(skills->RegisteredSkills().size(), 1u);
  const float cooldown = skills->RegisteredSkills().front()->CooldownDuration();
  int casts = 0;
  GameSignal::Game::BattleSkill::OnSkillCast.Add([&casts](int) { ++casts; });
  GameSignal::Game::Mining::OnSessionOpened.Dispatch();
  EXPECT_TRUE(skills->RegisteredSkills().empty());
  EXPECT_TRUE(skills->VisibleSlots().empty());
  EXPECT_EQ(BattleController::StateBattle(), BattleState::StartFight);  // no state change
  Frames(cooldown + 1);
  EXPECT_EQ(casts, 0);
  GameSignal::Game::BattleSkill::OnSkillCast.Clear();
}

// The stage rules: the next stage after a win and the replay stage after a loss.
TEST_F(CampaignFlow, StagesFollowTheLevelsWaveCount) {
  using F = CampaignBattleFlow;
  EXPECT_EQ(F::ResolveNextStageAfterWin(0, 3), std::make_pair(0, 4));
  EXPECT_EQ(F::ResolveNextStageAfterWin(0, 4), std::make_pair(1, 0));
  // A level read at the int limit stays there.
  constexpr int kTop = std::numeric_limits<int>::max();
  EXPECT_EQ(F::ResolveNextStageAfterWin(kTop, kTop), std::make_pair(kTop, 0));
  EXPECT_EQ(F::ResolveReplayStageAfterLose(3, 0), std::make_pair(2, 4));
  EXPECT_EQ(F::ResolveReplayStageAfterLose(0, 0), std::make_pair(0, 0));
  EXPECT_EQ(F::ResolveReplayStageAfterLose(1, 2), std::make_pair(1, 1));
}

}  // namespace
}  // namespace Games
