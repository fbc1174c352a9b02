// The gameplay tab: the battle shows through it, so it has nothing of its own to show or hide; its buttons
// at the battle field's edge open their popups.
#pragma once

#include "game/screens/tabs/base_screens.h"
#include "platform/canvas/button.h"

namespace Games {

class GamePlayScreen : public BaseScreens {
 public:
  engine::Ref<engine::Button> masteryButton;

  void ShowView() override {}
  void HideView() override {}

 protected:
  void Start() override;
};

}  // namespace Games
