// SIGINT and SIGTERM turned into a quit request that the window's event poll reports.
#pragma once

namespace engine::sdl {

// Process-wide: the handlers only raise a flag, which is safe in a signal handler.
class QuitSignal {
 public:
  // Installs the handlers on the first call; calls nest.
  static void Install();
  // The last call restores the handlers that were there before.
  static void Uninstall();
  // Whether a signal arrived since the last call.
  static bool Take();
};

}  // namespace engine::sdl
