#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/player/player_model.h"
#include "tests/game/battle_core/battle_core_fixture.h"

namespace Games::BattleCoreTest {
namespace {

using engine::Vec3;

class BattleControllerTest : public BattleCoreFixture {
 protected:
  std::vector<std::string> signals;

  void SetUp() override {
    BattleCoreFixture::SetUp();
    BuildController();
    GameSignal::Mode::OnStartBattle.Add(
        [this](int level, int wave) { signals.push_back(fmt::format("StartBattle {}-{}", level, wave)); });
    GameSignal::Mode::OnStartFight.Add([this] { signals.push_back("StartFight"); });
    GameSignal::Mode::OnCompleteFight.Add([this] { signals.push_back("CompleteFight"); });
    GameSignal::Mode::OnEndFight.Add([this] { signals.push_back("EndFight"); });
    GameSignal::Mode::OnEndBattle.Add([this] { signals.push_back("EndBattle"); });
    GameSignal::Game::Battle::OnCompleteSpawnUnit.Add([this] { signals.push_back("CompleteSpawnUnit"); });
  }
};

// A stage enters StartBattle with its stage and StartFight in one call; the units' spawn is announced at
// the end of that frame. The update manager runs from StartFight on.
TEST_F(BattleControllerTest, AStageStartsBattleAndFightAndAnnouncesTheSpawnAtTheFrameEnd) {
  controller->StartFlow(BattleType::Camp, 2, 1);
  EXPECT_EQ(signals, (std::vector<std::string>{"StartBattle 2-1", "StartFight"}));
  EXPECT_EQ(flows[BattleType::Camp]->calls,
            (std::vector<std::string>{"Enter 2-1", "StartBattle 2-1", "StartFight"}));
  EXPECT_TRUE(flows[BattleType::Camp]->Owner().ActiveSelf());
  EXPECT_TRUE(updateManager->Enabled());
  EXPECT_EQ(BattleController::StateBattle(), BattleState::StartFight);
  engine::World::Tick(kStep);
  EXPECT_EQ(signals.back(), "CompleteSpawnUnit");
  EXPECT_EQ(controller->CurrentBattleType(), BattleType::Camp);
}

// With the base's instant finish the first request ends the fight; None decides nothing and a later
// request meets a fight that is no longer running.
TEST_F(BattleControllerTest, TheFirstOutcomeEndsTheFightAndLaterOnesChangeNothing) {
  RecordingFlow& flow = *flows[BattleType::Camp];
  for (auto [first, later] :
       {std::pair{LevelOutcome::Win, LevelOutcome::Lose}, std::pair{LevelOutcome::Lose, LevelOutcome::Win}}) {
    controller->StartFlow(BattleType::Camp, 0, 0);
    flow.endOutcomes.clear();
    controller->RequestCompleteFight(LevelOutcome::None);
    EXPECT_EQ(BattleController::StateBattle(), BattleState::StartFight);
    controller->RequestCompleteFight(first);
    controller->RequestCompleteFight(later);
    EXPECT_EQ(flow.endOutcomes, (std::vector<LevelOutcome>{first}));
    EXPECT_EQ(BattleController::StateBattle(), BattleState::EndFight);
  }
}

// A decided fight that the mode finishes later: FinishCompleteFight(None) ends it with the pending
// outcome, FinishCompleteFight(Lose) replaces a pending Win, and nothing finishes outside CompleteFight.
class HoldingFlow : public RecordingFlow {
 public:
  void OnCompleteFight(LevelOutcome) override { calls.push_back("CompleteFight"); }
};

TEST_F(BattleControllerTest, AHeldOutcomeIsFinishedAsPendingOrAsOverridden) {
  engine::Object& mode = engine::Object::Create("HoldingFlow");
  auto& holding = mode.Add<HoldingFlow>();
  holding.type = BattleType::DungeonDragon;
  mode.SetActive(false);
  controller->battleFlows[1] = &mode;

  struct Case {
    LevelOutcome second, finishWith, ended;
  };
  for (Case c : {Case{LevelOutcome::Lose, LevelOutcome::None, LevelOutcome::Win},
                 Case{LevelOutcome::None, LevelOutcome::Lose, LevelOutcome::Lose}}) {
    controller->StartFlow(BattleType::DungeonDragon, 0, 0);
    holding.endOutcomes.clear();
    controller->FinishCompleteFight(LevelOutcome::Win);
    EXPECT_EQ(BattleController::StateBattle(), BattleState::StartFight)
        << "nothing to finish before a decision";
    controller->RequestCompleteFight(LevelOutcome::Win);
    controller->RequestCompleteFight(c.second);
    EXPECT_EQ(controller->PendingOutcome(), LevelOutcome::Win) << "the first request decides";
    EXPECT_TRUE(controller->IsFightOutcomeLocked());
    EXPECT_EQ(BattleController::StateBattle(), BattleState::CompleteFight);
    controller->FinishCompleteFight(c.finishWith);
    ASSERT_EQ(holding.endOutcomes.size(), 1u);
    EXPECT_EQ(holding.endOutcomes[0], c.ended);
    EXPECT_EQ(controller->PendingOutcome(), LevelOutcome::None);
    EXPECT_FALSE(updateManager->Enabled()) << "units stand still from EndFight on";
  }
}

// The mode's OnEndFight starts the next stage inside the EndFight dispatch; deaths and outcome requests
// that arrive while it does are ignored, and the new fight is running once the chain returns.
TEST_F(BattleControllerTest, TheNextStageStartsInsideTheEndOfTheLastAndIgnoresWhatArrivesMeanwhile) {
  RecordingFlow& flow = *flows[BattleType::Camp];
  controller->StartFlow(BattleType::Camp, 0, 4);
  auto& hero = MakeUnit<PlayerCharacter>("Hero", TeamId::Player, Vec3(0, 0, 0));
  Spawn(hero, UnitStats{});
  bool started = false;
  flow.onEndFight = [&](LevelOutcome) {
    if (started) return;
    started = true;
    EXPECT_TRUE(controller->IsResolvingLevel());
    controller->RequestCompleteFight(LevelOutcome::Lose);
    EXPECT_EQ(controller->PendingOutcome(), LevelOutcome::None);
    controller->StartStage(1, 0);
  };
  controller->RequestCompleteFight(LevelOutcome::Win);
  EXPECT_EQ(BattleController::StateBattle(), BattleState::StartFight);
  EXPECT_EQ(controller->CurrentLevelPlaying(), 1);
  EXPECT_EQ(controller->CurrentWave(), 0);
  EXPECT_FALSE(controller->IsResolvingLevel());
  EXPECT_TRUE(updateManager->Enabled());
  EXPECT_TRUE(BattleController::PlayerUnits().empty()) << "the new stage cleared the last stage's units";
  EXPECT_FALSE(hero.Owner().ActiveSelf());
  // This listener comes after the controller, so it hears the inner stage before the outer signals end.
  EXPECT_EQ(signals, (std::vector<std::string>{"StartBattle 0-4", "StartFight", "StartBattle 1-0",
                                               "StartFight", "EndFight", "CompleteFight"}));
}

// A hero's death is kept in PlayerUnitsDead and an enemy's is not; both leave the living lists, and the
// mode hears both. Deaths outside StartFight are ignored.
TEST_F(BattleControllerTest, DeathsLeaveTheLivingListsAndOnlyTheHeroIsKeptAsDead) {
  RecordingFlow& flow = *flows[BattleType::DungeonZombie];
  controller->StartFlow(BattleType::DungeonZombie, 0, 0);
  auto& hero = MakeUnit<PlayerCharacter>("Hero", TeamId::Player, Vec3(0, 0, 0));
  auto& enemy = MakeUnit<EnemyCharacter>("Enemy", TeamId::Enemy, Vec3(3, 0, 0));
  Spawn(hero, UnitStats{});
  Spawn(enemy, UnitStats{});
  enemy.TakenDamage(5000, &hero);
  EXPECT_EQ(BattleController::EnemyUnits().size(), 0u);
  EXPECT_TRUE(BattleController::PlayerUnitsDead().empty());
  hero.TakenDamage(5000, &enemy);
  EXPECT_EQ(BattleController::PlayerUnitsDead(), (std::vector<BaseCharacter*>{&hero}));
  EXPECT_TRUE(BattleController::Characters().empty());
  EXPECT_EQ(std::count(flow.calls.begin(), flow.calls.end(), "Dead Enemy"), 1);
  EXPECT_EQ(std::count(flow.calls.begin(), flow.calls.end(), "Dead Hero"), 1);

  // Outside StartFight a death is not handed on.
  controller->StartStage(0, 1);
  auto& late = MakeUnit<EnemyCharacter>("Late", TeamId::Enemy, Vec3(2, 0, 0));
  Spawn(late, UnitStats{});
  controller->SetStateBattle(BattleState::ExitBattle);
  late.TakenDamage(5000, nullptr);
  EXPECT_EQ(std::count(flow.calls.begin(), flow.calls.end(), "Dead Late"), 0);
}

// Selecting the gameplay tab while the campaign fights re-sends only the title; during a dungeon it ends
// that fight and starts the campaign at the saved stage.
TEST_F(BattleControllerTest, TheGameplayTabReSendsTheTitleOrBringsTheCampaignBack) {
  std::vector<std::string> titles;
  GameSignal::UI::OnChanegTopBarView.Add([&](const std::string& title) { titles.push_back(title); });
  controller->StartFlow(BattleType::Camp, 2, 1);
  signals.clear();
  GameSignal::UI::OnChangeScreenView.Dispatch(ScreenType::GamePlayScreen);
  EXPECT_EQ(titles, (std::vector<std::string>{"Normal 3-2"}));
  EXPECT_TRUE(signals.empty());
  GameSignal::UI::OnChangeScreenView.Dispatch(ScreenType::ShopScreen);
  EXPECT_TRUE(signals.empty());

  auto& progress = Scripts::Model::PlayerModel::ProgressData();
  progress.CurrentLevel = 4;
  progress.CurrentWave = 3;
  controller->StartFlow(BattleType::DungeonDragon, 0, 0);
  EXPECT_FALSE(controller->IsCampaignBattleRunning());
  signals.clear();
  GameSignal::UI::OnChangeScreenView.Dispatch(ScreenType::GamePlayScreen);
  EXPECT_EQ(signals, (std::vector<std::string>{"EndBattle", "StartBattle 4-3", "StartFight"}));
  EXPECT_EQ(flows[BattleType::DungeonDragon]->calls.back(), "Exit");
  EXPECT_FALSE(flows[BattleType::DungeonDragon]->Owner().ActiveSelf());
  EXPECT_TRUE(controller->IsCampaignBattleRunning());
  EXPECT_EQ(titles.size(), 1u);
}

// A mining session drops the mode and its units but leaves the state; closing it restarts the campaign.
TEST_F(BattleControllerTest, AMiningSessionStopsTheFightAndItsEndRestartsTheCampaign) {
  controller->StartFlow(BattleType::Camp, 0, 0);
  auto& enemy = MakeUnit<EnemyCharacter>("Enemy", TeamId::Enemy, Vec3(3, 0, 0));
  Spawn(enemy, UnitStats{});
  GameSignal::Game::Mining::OnSessionOpened.Dispatch();
  EXPECT_EQ(BattleController::StateBattle(), BattleState::StartFight);
  EXPECT_EQ(controller->ActiveFlow(), nullptr);
  EXPECT_TRUE(BattleController::Characters().empty());
  EXPECT_FALSE(enemy.Owner().ActiveSelf());
  EXPECT_FALSE(updateManager->Enabled());

  auto& progress = Scripts::Model::PlayerModel::ProgressData();
  progress.CurrentLevel = 1;
  progress.CurrentWave = 2;
  signals.clear();
  GameSignal::Game::Mining::OnSessionClosed.Dispatch();
  EXPECT_EQ(signals, (std::vector<std::string>{"StartBattle 1-2", "StartFight"}));
  EXPECT_TRUE(controller->IsCampaignBattleRunning());
}

// A mode type nobody registered starts nothing: the running fight goes on.
TEST_F(BattleControllerTest, AnUnregisteredModeStartsNothing) {
  controller->battleFlows.pop_back();
  controller->StartFlow(BattleType::Camp, 1, 1);
  signals.clear();
  controller->StartFlow(BattleType::DungeonZombie, 0, 0);
  EXPECT_TRUE(signals.empty());
  EXPECT_TRUE(controller->IsCampaignBattleRunning());
  EXPECT_EQ(flows[BattleType::Camp]->calls.back(), "StartFight");
}

// Cleaning up with no mode leaves the driver and a pending outcome alone; a state outside the sequence
// raises the range error after being stored; while quitting no fight starts.
TEST_F(BattleControllerTest, CleanupWithoutAModeBadStatesAndQuitting) {
  updateManager->SetEnabled(true);
  controller->CleanupActiveFlow();
  EXPECT_TRUE(updateManager->Enabled());

  signals.clear();
  EXPECT_THROW(controller->SetStateBattle(BattleState::None), std::out_of_range);
  EXPECT_EQ(BattleController::StateBattle(), BattleState::None);
  EXPECT_THROW(controller->SetStateBattle(static_cast<BattleState>(9)), std::out_of_range);
  EXPECT_TRUE(signals.empty());

  Korvex::Core::MonoSingletonSession::OnQuitting();
  controller->StartFlow(BattleType::Camp, 0, 0);
  EXPECT_TRUE(signals.empty());
  EXPECT_EQ(controller->ActiveFlow(), nullptr);
}

}  // namespace
}  // namespace Games::BattleCoreTest
