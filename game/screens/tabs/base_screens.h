// A tab screen: the component on a tab's view that hears when its tab is opened.
#pragma once

#include "game/screens/screen_type.h"
#include "platform/scene/component.h"

namespace Games {

class BaseScreens : public engine::Component {
 public:
  // Set on the view template; the screen manager goes by its tab's type.
  ScreenType screenType = ScreenType::GamePlayScreen;

  // Called every time its tab is opened, also when it already was the current tab.
  virtual void ShowView() = 0;
  // Declared for closing a screen; nothing calls it.
  virtual void HideView() = 0;
};

}  // namespace Games
