/*
 * Turns a configured list of checks into one marker object that is visible or hidden. Both the
 * level-change signal and the shared Notify signal lead through CheckAndShow into
 * RefreshNotifyVisibility, which puts the checks to IsShowNotification one at a time. The checks
 * read the game's data singletons and controllers at that moment and keep no copy, so a dot is
 * only as current as its last evaluation.
 */
#include "game/screens/notify/notify_ui_handler.h"

#include "game/data/battle_pass/so_battle_pass_data.h"
#include "game/data/dungeon/so_dungeon_data.h"
#include "game/data/forge/so_rarity_config_data.h"
#include "game/data/pets/pet_controller.h"
#include "game/data/signals/game_signal.h"
#include "game/data/tutorial/tutorial_handle.h"
#include "game/data/tutorial/tutorial_level_handle.h"
#include "game/data/wallet/resources_ctrl.h"
#include "game/data/wings/so_wing_game_data.h"
#include "game/mining/mining_controller.h"

namespace Games {

namespace {
constexpr float kSummonBoneCost = 100;

// Missing dungeon data counts as zero keys, so the free-dungeon checks fail instead of
// dereferencing null.
int FreeKeys(BattleType type) {
  SODungeonData* dungeon = SODungeonData::Instance();
  return dungeon ? dungeon->GetCurrentKeyCount(type) : 0;
}
}  // namespace

void NotifyUIHandler::OnEnable() {
  GameSignal::Data::OnLevelChange.Add(this, &NotifyUIHandler::OnLevelChange);
  Notify.Add(this, &NotifyUIHandler::CheckAndShow);
  // Signals sent while the component was disabled were not heard, so the dot is brought up to date
  // here.
  CheckAndShow();
}

void NotifyUIHandler::OnDisable() {
  GameSignal::Data::OnLevelChange.Remove(this, &NotifyUIHandler::OnLevelChange);
  Notify.Remove(this, &NotifyUIHandler::CheckAndShow);
}

void NotifyUIHandler::CheckAndShow() {
  // A check that leads to another Notify dispatch would re-enter and recurse; the nested request
  // is dropped, not queued.
  if (_isCheckingNotify) return;
  _isCheckingNotify = true;
  try {
    RefreshNotifyVisibility();
  } catch (...) {
    // If a check throws, the flag must still be cleared, or later calls would return early and the
    // dot would freeze.
    _isCheckingNotify = false;
    throw;
  }
  _isCheckingNotify = false;
}

void NotifyUIHandler::RefreshNotifyVisibility() {
  bool show = false;
  const bool tutorialPending = (tutorialHandle && !tutorialHandle->IsComplete()) ||
                               (tutorialLevelHandle && !tutorialLevelHandle->IsComplete());
  // An empty list of checks ends the same way as a pending tutorial: show stays false and the
  // marker is hidden.
  if (!tutorialPending) {
    for (HandleNotifyType handle : handles) {
      if (IsShowNotification(handle)) {
        show = true;
        break;
      }
    }
  }
  if (notifyGo) notifyGo->SetActive(show);
}

bool NotifyUIHandler::IsShowNotification(HandleNotifyType type) {
  switch (type) {
    case HandleNotifyType::CanLevelRarityUp: {
      SORarityConfigData* config = SORarityConfigData::Instance();
      return config && config->CanLevelRarityUp();
    }
    case HandleNotifyType::CanUpgradeAllPet:
      if (PetController* pets = PetController::Existing()) return pets->CanUpgradeAnyPet();
      return false;
    case HandleNotifyType::CanQuickEquipPet:
      if (PetController* pets = PetController::Existing()) return pets->CanQuickEquipPet();
      return false;
    case HandleNotifyType::CanMining: {
      MiningController* mining = MiningController::Existing();
      if (!mining || !mining->CanMining()) return false;
      SORarityConfigData* levels = SORarityConfigData::Instance();
      const SOWingGameData* wings = SOWingGameData::Instance();
      // Without the wing asset the threshold is the LevelUnlock of a default-constructed
      // SOWingGameData, so the level condition still applies.
      const int unlock = wings ? wings->LevelUnlock : SOWingGameData().LevelUnlock;
      return levels && levels->CurrentLevelRarity() >= unlock;
    }
    case HandleNotifyType::CanClaimAnyBattlePassReward: {
      SOBattlePassData* pass = SOBattlePassData::Instance();
      return pass && pass->CanClaimAnyReward();
    }
    case HandleNotifyType::CanPlayFreeDungeonDragon: return FreeKeys(BattleType::DungeonDragon) > 0;
    case HandleNotifyType::CanPlayFreeDungeonZombie: return FreeKeys(BattleType::DungeonZombie) > 0;
    case HandleNotifyType::CanSummonPet: return ResourcesCtrl::IsEnoughBone(kSummonBoneCost);
  }
  return false;
}

}  // namespace Games
