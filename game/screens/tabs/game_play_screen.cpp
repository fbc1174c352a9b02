/*
 * Connects the battle field's edge buttons to their popups and decides whether the weapon offer's
 * button is visible. Click handlers are added in Start, while the offer signal is held from Awake
 * to OnDestroy. Each click opens its popup asynchronously and initialises it in the callback, when
 * the popup exists.
 */
#include "game/screens/tabs/game_play_screen.h"

#include "game/data/forge/so_rarity_config_data.h"
#include "game/data/signals/game_signal.h"
#include "game/screens/battle_pass/battle_pass_popup.h"
#include "game/screens/mastery/mastery_popup.h"
#include "game/screens/offer/offer_pack_data.h"
#include "game/screens/offer/weapon_offer_pack_popup.h"

namespace Games {

void GamePlayScreen::Awake() {
  // The offer's button is judged once here and again only when the offer is taken.
  OnBoughtWeaponPack();
  GameSignal::UI::OfferPack::OnBoughtWeaponPack.Add(this, &GamePlayScreen::OnBoughtWeaponPack);
}

void GamePlayScreen::OnDestroy() {
  GameSignal::UI::OfferPack::OnBoughtWeaponPack.Remove(this, &GamePlayScreen::OnBoughtWeaponPack);
}

void GamePlayScreen::Start() {
  if (masteryButton) masteryButton->OnClick().Add(this, &GamePlayScreen::OnClickMasteryButton);
  if (battlepassButton) battlepassButton->OnClick().Add(this, &GamePlayScreen::OnClickBattlePassButton);
  if (weaponOfferButton) weaponOfferButton->OnClick().Add(this, &GamePlayScreen::OnClickWeaponOfferButton);
}

// Doubles as the first check and the signal's handler. Missing offer data counts as not bought,
// but missing forge data hides the button. With the offer untaken, forge level 1 hides it and
// level 2 shows it.
void GamePlayScreen::OnBoughtWeaponPack() {
  if (!weaponOfferButton) return;
  OfferPackData* offer = OfferPackData::Instance();
  SORarityConfigData* forge = SORarityConfigData::Instance();
  const bool bought = offer && offer->BoughtWeaponPack();
  weaponOfferButton->Owner().SetActive(!bought && forge && forge->CurrentLevelRarity() > 1);
}

void GamePlayScreen::OnClickMasteryButton() {
  MasteryPopup::OpenViewAsync([](MasteryPopup& popup) { popup.Init(); });
}

void GamePlayScreen::OnClickBattlePassButton() {
  BattlePassPopup::OpenViewAsync([](BattlePassPopup& popup) { popup.Init(); });
}

void GamePlayScreen::OnClickWeaponOfferButton() {
  WeaponOfferPackPopup::OpenViewAsync([](WeaponOfferPackPopup& popup) { popup.Init(); });
}

}  // namespace Games
