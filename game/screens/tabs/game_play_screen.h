// The gameplay tab: the battle shows through it, so it has nothing of its own to show or hide.
#pragma once

#include "game/screens/tabs/base_screens.h"

namespace Games {

class GamePlayScreen : public BaseScreens {
 public:
  void ShowView() override {}
  void HideView() override {}
};

}  // namespace Games
