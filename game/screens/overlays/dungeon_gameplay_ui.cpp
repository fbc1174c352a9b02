/*
 * Runs the exit button of a dungeon run. The button handler is attached in Start and detached in
 * OnDestroy. A press ends the battle, takes down the overlay, returns to the dungeon tab, asks for
 * an ad and then opens the dungeon popup on the same battle type.
 */
#include "game/screens/overlays/dungeon_gameplay_ui.h"

#include "game/battle/controller/battle_controller.h"
#include "game/data/ads/ads_rule_custom_devar.h"
#include "game/screens/dungeon/dungeon_popup.h"
#include "game/screens/overlays/gameplay_ui.h"
#include "game/screens/tabs/screen_manager.h"

namespace Games {

void DungeonGameplayUI::Start() {
  if (exitButton) exitButton->OnClick().Add(this, &DungeonGameplayUI::OnClickExitButton);
}

void DungeonGameplayUI::OnDestroy() {
  if (exitButton) exitButton->OnClick().Remove(this, &DungeonGameplayUI::OnClickExitButton);
}

void DungeonGameplayUI::Show() { Owner().SetActive(true); }

void DungeonGameplayUI::Hide() { Owner().SetActive(false); }

void DungeonGameplayUI::OnClickExitButton() {
  BattleController* battle = BattleController::Existing();
  // Read before the battle is ended, since the ad and the popup below both need the type; without
  // a controller the run counts as a zombie one.
  const BattleType battleType = battle ? battle->CurrentBattleType() : BattleType::DungeonZombie;
  if (battle) battle->SetStateBattle(BattleState::EndBattle);
  if (GameplayUI* overlays = GameplayUI::Existing()) overlays->Exit();
  if (ScreenManager* screens = ScreenManager::Existing()) screens->OpenScreen(ScreenManager::DungeonTabIndex);
  if (AdsRuleCustomDevar* ads = AdsRuleCustomDevar::Existing())
    ads->ShowInterstitial(battleType == BattleType::DungeonDragon ? "inter_exit_dungeon_dragon"
                                                                  : "inter_exit_dungeon_zombie");
  // The type is captured by value because the popup may be ready only after this method has
  // returned.
  DungeonPopup::OpenViewAsync([battleType](DungeonPopup& popup) {
    popup.SetBattleType(battleType);
    popup.RefreshView();
  });
}

}  // namespace Games
