// The dungeon tab: a card for each dungeon and the time until the keys replenish. Once shown it follows
// the game clock, setting the cards up again every second so that keys, refills and unlocks show live; it
// lets go of the clock only when hidden or destroyed.
#pragma once

#include "game/screens/dungeon/dungeon_element_ui.h"
#include "game/screens/tabs/base_screens.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text/text.h"

namespace Games {

class DungeonScreen : public BaseScreens {
 public:
  engine::Ref<engine::Button> comingSoonButton;
  engine::Ref<DungeonElementUI> dragonBossUI;
  engine::Ref<DungeonElementUI> zombieHordeUI;
  engine::Ref<engine::Text> refreshTimeText;

  DungeonScreen() { screenType = ScreenType::DungeonScreen; }

  void ShowView() override;
  void HideView() override;
  void HandleSecondTick();
  void RefreshRefreshTimeText();
  void EnsureSecondTickSubscribed();
  void UnsubscribeSecondTick();
  void OnClickDragonBossButton();
  void OnClickZombieHordeButton();
  void OnClickComingSoonButton();
  bool IsSubscribedToSecondTick() const { return _isSubscribedToSecondTick; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetUpCards();

  bool _isSubscribedToSecondTick = false;
};

}  // namespace Games
