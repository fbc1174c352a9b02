// Starts the game-analytics client once per process, after the first scene has loaded.
#pragma once

namespace Korvex::SDK {

class GameAnalyticsSdkBootstrap {
 public:
  // Initialises the client unless its initialise has already been called.
  static void TryInitialize();
  // Runs TryInitialize when the next scene has loaded, once per process however often it is called.
  static void RunAfterSceneLoad();
};

}  // namespace Korvex::SDK
