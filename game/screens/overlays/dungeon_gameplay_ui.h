// The dungeon overlay: the button that abandons a dungeon run and goes back to the dungeon tab. No key is
// spent and no reward is given.
#pragma once

#include "game/screens/overlays/i_gameplay_ui.h"
#include "platform/canvas/button.h"
#include "platform/scene/component.h"

namespace Games {

class DungeonGameplayUI : public engine::Component, public IGameplayUI {
 public:
  engine::Ref<engine::Button> exitButton;

  void Show() override;
  void Hide() override;
  // Ends the fight, leaves the overlay, opens the dungeon tab and asks for the exit interstitial.
  void OnClickExitButton();

 protected:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace Games
