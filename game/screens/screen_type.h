// The game's tab screens.
#pragma once

#include <boost/describe/enum.hpp>

namespace Games {

// Numbers the tabs from 0 to 4; a new tab must also be added to the describe list below.
enum class ScreenType {
  CompanionScreen = 0,
  GamePlayScreen = 1,
  DungeonScreen = 2,
  ShopScreen = 3,
  WingCraftScreen = 4
};
BOOST_DESCRIBE_ENUM(ScreenType, CompanionScreen, GamePlayScreen, DungeonScreen, ShopScreen, WingCraftScreen)

}  // namespace Games
