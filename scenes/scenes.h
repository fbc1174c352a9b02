// The game's scenes, registered with the world by name.
#pragma once

namespace scenes {

void RegisterAll();
// The scene the game opens with, and the one that counts as the game proper (the playtest driver's
// `start` runs until it has run for 1.5 s).
const char* FirstScene();
const char* MainScene();

}  // namespace scenes
