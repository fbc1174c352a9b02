/*
 * Keeps the dungeon tab current while it is shown. ShowView fills the cards and the refill time at
 * once, then subscribes to the second tick, which repeats both. A flag records the subscription,
 * so showing, hiding and destroying may come in any order or more than once. A tap on an open card
 * comes back through the card's action and opens the popup for that dungeon.
 */
#include "game/screens/dungeon/dungeon_screen.h"

#include "game/data/ads/log_detail_in_game.h"
#include "game/data/dungeon/so_dungeon_data.h"
#include "game/data/signals/game_signal.h"
#include "game/data/time/time_manager_vell.h"
#include "game/screens/dungeon/dungeon_popup.h"
#include "ui/toast.h"

namespace Games {

using TimeCustom::TimeManagerVell;

void DungeonScreen::Awake() {
  if (comingSoonButton) comingSoonButton->OnClick().Add(this, &DungeonScreen::OnClickComingSoonButton);
}

void DungeonScreen::OnDestroy() {
  if (comingSoonButton) comingSoonButton->OnClick().Remove(this, &DungeonScreen::OnClickComingSoonButton);
  // The clock was given this object as its receiver, so the subscription must not outlive it, even
  // when HideView was never called.
  UnsubscribeSecondTick();
}

void DungeonScreen::ShowView() {
  LogDetailInGame::LogFirebaseType("nav_dungeon",
                                   {LogParameterType::LevelBattle, LogParameterType::LevelRarity});
  SetUpCards();
  GameSignal::UI::OnChanegTopBarView.Dispatch("Dungeon");
  // Done before subscribing; otherwise the label would keep its old text until the first tick.
  RefreshRefreshTimeText();
  EnsureSecondTickSubscribed();
}

void DungeonScreen::HideView() { UnsubscribeSecondTick(); }

void DungeonScreen::SetUpCards() {
  // Each card is optional. Its action holds a Ref rather than a bare pointer and does nothing once
  // the screen is gone.
  if (DungeonElementUI* dragon = dragonBossUI.Get())
    dragon->SetUp(BattleType::DungeonDragon, [self = engine::Ref<DungeonScreen>(this)] {
      if (self) self->OnClickDragonBossButton();
    });
  if (DungeonElementUI* zombie = zombieHordeUI.Get())
    zombie->SetUp(BattleType::DungeonZombie, [self = engine::Ref<DungeonScreen>(this)] {
      if (self) self->OnClickZombieHordeButton();
    });
}

void DungeonScreen::HandleSecondTick() {
  RefreshRefreshTimeText();
  SetUpCards();
}

void DungeonScreen::RefreshRefreshTimeText() {
  if (!refreshTimeText) return;
  if (SODungeonData* data = SODungeonData::Instance()) refreshTimeText->SetValue(data->GetRefreshTimeText());
}

void DungeonScreen::EnsureSecondTickSubscribed() {
  // A second ShowView without a HideView would otherwise subscribe twice and refresh everything
  // twice a second.
  if (_isSubscribedToSecondTick) return;
  TimeManagerVell::SubscribeSecondTick(this, &DungeonScreen::HandleSecondTick);
  _isSubscribedToSecondTick = true;
}

void DungeonScreen::UnsubscribeSecondTick() {
  if (!_isSubscribedToSecondTick) return;
  TimeManagerVell::UnsubscribeSecondTick(this, &DungeonScreen::HandleSecondTick);
  _isSubscribedToSecondTick = false;
}

void DungeonScreen::OnClickDragonBossButton() {
  DungeonPopup::OpenViewAsync([](DungeonPopup& popup) { popup.Init(BattleType::DungeonDragon); });
}

void DungeonScreen::OnClickZombieHordeButton() {
  DungeonPopup::OpenViewAsync([](DungeonPopup& popup) { popup.Init(BattleType::DungeonZombie); });
}

void DungeonScreen::OnClickComingSoonButton() { Korvex::Core::UI::Toast::Show("Coming soon!", 1.3f); }

}  // namespace Games
