// The dungeon tab's screen and the two dungeon popups.
//
//   Games::DungeonScreen& screen = BuildDungeonScreen(*tabs.Find("views/DungeonScreenView"));
#pragma once

#include "game/screens/dungeon/dungeon_screen.h"
#include "platform/scene/object.h"

namespace scenes::dungeon {

// Fills the dungeon tab's view: a card for each dungeon, the refill countdown and the card still to come.
// Called inside a scene build, so that the parts are wired before they are set up.
Games::DungeonScreen& BuildDungeonScreen(engine::Object& view);

// The templates "DungeonPopup" and "DungeonEndPopup".
void RegisterDungeonPopups();

}  // namespace scenes::dungeon
