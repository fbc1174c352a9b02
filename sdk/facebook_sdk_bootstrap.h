// Starts the social client once per process, before the first scene's first frame: it initialises the
// client when its settings hold a valid app id, then activates the app.
#pragma once

namespace Korvex::SDK {

class FacebookSdkBootstrap {
 public:
  // Runs once per process; later calls do nothing.
  static void TryInitialize();
  static bool IsInitialized();
};

}  // namespace Korvex::SDK
