/*
 * Runs a dungeon fight from hiding the campaign field to ending the battle. Starting the fight
 * sets the spawner to work and places the hero; after that, enemy deaths and the spawner's signal
 * lead to the win check, and other deaths to the loss check. A win waits for the end popup, while
 * a loss goes through a short routine back to the dungeon tab. Exit undoes what Initialize set up:
 * the signal handler and the hidden field.
 */
#include "game/battle/dungeon/dungeon_battle_flow.h"

#include <cstdint>

#include <fmt/format.h>

#include "game/battle/controller/battle_controller.h"
#include "game/battle/dungeon/dungeon_spawn.h"
#include "game/battle/scene/battle_setup.h"
#include "game/battle/units/enemy_character.h"
#include "game/data/signals/game_signal.h"
#include "game/screens/dungeon/dungeon_end_popup.h"
#include "game/screens/dungeon/dungeon_popup.h"
#include "game/screens/overlays/gameplay_ui.h"
#include "game/screens/tabs/screen_manager.h"

namespace Games {

bool DungeonBattleFlow::IsSpawnEnemyAll() const { return spawn && spawn->IsSpawnEnemyAll(); }

void DungeonBattleFlow::ShowCampaignField(bool shown) {
  for (const engine::Ref<engine::Object>& part : campaignField)
    if (engine::Object* object = part.Get()) object->SetActive(shown);
}

void DungeonBattleFlow::Initialize(BattleController& controller) {
  BattleFlowBase::Initialize(controller);
  // Before the controller rescans the navigation, so the campaign's walls and rocks block nothing here.
  ShowCampaignField(false);
  if (DungeonSpawn* spawner = spawn.Get()) {
    // Removed first, so that a second Initialize without an Exit between leaves one handler and
    // not two.
    spawner->OnSpawnedAll.Remove(this, &DungeonBattleFlow::OnSpawnedAll);
    spawner->OnSpawnedAll.Add(this, &DungeonBattleFlow::OnSpawnedAll);
  }
}

void DungeonBattleFlow::Enter(int level, int wave) {
  // Level and wave count from 0, so the first fight reads 1-1. Widening to 64 bits before adding 1
  // avoids int overflow. The format comes from a virtual call and cannot be checked at compile
  // time, hence fmt::runtime.
  GameSignal::UI::OnChanegTopBarView.Dispatch(
      fmt::format(fmt::runtime(TitleFormat()), int64_t{level} + 1, int64_t{wave} + 1));
  if (BattleController* controller = Controller()) controller->StartStage(level, wave);
}

void DungeonBattleFlow::Exit() {
  // A loss still waiting for the end of its frame is dropped, so it does not act on a battle that
  // has already been left.
  StopRoutine(_endAfterLose);
  if (DungeonSpawn* spawner = spawn.Get()) {
    spawner->StopSpawn();
    spawner->OnSpawnedAll.Remove(this, &DungeonBattleFlow::OnSpawnedAll);
  }
  ShowCampaignField(true);
}

void DungeonBattleFlow::OnStartBattle(int, int) {}

void DungeonBattleFlow::OnStartFight() {
  DungeonSpawn* spawner = spawn.Get();
  if (!spawner) return;
  // SpawnEnemiesOfType waits a frame before its first enemy, so the hero is placed below before
  // any enemy arrives.
  spawner->SpawnEnemyCoroutine();
  BattleSetup* setup = BattleSetup::Existing();
  spawner->SpawnPlayerUnit(setup ? setup->PlayerHolder.Get() : nullptr);
}

void DungeonBattleFlow::OnCharacterDead(BaseCharacter& character) {
  // An empty enemy list alone is not enough to tell a win: with one group killed at 5 seconds and
  // another due at 10, the check gets false and true. That is why the spawner's state is passed
  // along with it.
  if (dynamic_cast<EnemyCharacter*>(&character))
    CheckWinCondition(IsSpawnEnemyAll(), BattleController::EnemyUnits().empty());
  else
    CheckLoseCondition();
}

void DungeonBattleFlow::OnSpawnedAll() {
  CheckWinCondition(IsSpawnEnemyAll(), BattleController::EnemyUnits().empty());
}

void DungeonBattleFlow::OnEndFight(LevelOutcome outcome) {
  if (outcome == LevelOutcome::Win) {
    // The battle stays in EndFight, units frozen, until the end popup's collect action ends it.
    const BattleType type = Type();
    // The callbacks capture the type and not this flow, since the popup opens later and may
    // outlast it.
    DungeonEndPopup::OpenViewAsync([type](DungeonEndPopup& popup) {
      popup.Init(type, [type] {
        // Only the run that was won: a campaign started meanwhile goes on.
        BattleController* controller = BattleController::Existing();
        IBattleFlow* flow = controller ? controller->ActiveFlow() : nullptr;
        if (flow && flow->Type() == type) controller->SetStateBattle(BattleState::EndBattle);
      });
    });
    return;
  }
  if (outcome != LevelOutcome::Lose) return;
  StopRoutine(_endAfterLose);
  _endAfterLose = StartRoutine(IEndAfterLose());
}

engine::Routine DungeonBattleFlow::IEndAfterLose() {
  co_await engine::EndOfFrame();
  // Cleared before the calls below, so that an Exit reached from them does not stop the routine it
  // is running in.
  _endAfterLose = engine::RoutineHandle();
  BattleController* controller = Controller();
  // Another flow may have taken over during the wait; its battle must not be ended here.
  if (!controller || controller->ActiveFlow() != this) co_return;
  if (GameplayUI* overlays = GameplayUI::Existing()) overlays->Exit();
  if (ScreenManager::IsInitialized()) ScreenManager::Instance()->OpenScreen(ScreenManager::DungeonTabIndex);
  // The battle type is read when the popup is set up, with DungeonDragon as the fallback when
  // there is no controller by then.
  DungeonPopup::OpenViewAsync([](DungeonPopup& popup) {
    popup.Init(BattleController::Existing() ? BattleController::Existing()->CurrentBattleType()
                                            : BattleType::DungeonDragon);
  });
  // No key is spent on a loss.
  controller->SetStateBattle(BattleState::EndBattle);
}

}  // namespace Games
