// The shop tab: one scrolling screen of pack views. Opening it names the top bar "Store"; the packs redraw
// themselves each time the tab is shown.
#pragma once

#include "game/screens/tabs/base_screens.h"

namespace Games {

class ShopScreen : public BaseScreens {
 public:
  ShopScreen() { screenType = ScreenType::ShopScreen; }

  void ShowView() override;
  void HideView() override {}
};

}  // namespace Games
