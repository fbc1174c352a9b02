// The main scene "Main": the game manager, the user and every game controller, over the main backdrop.
#pragma once

namespace scenes {

inline constexpr const char* kMainScene = "Main";

void BuildMainScene();

}  // namespace scenes
