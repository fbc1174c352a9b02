// The loading scene, the first the game runs: the SDK's root, the audio manager (both survive every scene
// load) and the loading screen, with the game's emblem and title, the progress bar and the status line.
#pragma once

namespace scenes {

inline constexpr const char* kLoadingScene = "Loading";

void BuildLoadingScene();

}  // namespace scenes
