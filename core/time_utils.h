// Holds the one GameTime of the process and runs its check-in.
#pragma once

#include <chrono>
#include <optional>

#include "core/game_time.h"

namespace Korvex::Core {

class TimeUtils {
 public:
  static Korvex::Core::GameTime& GameTime();
  // The check-in with `serverTime`, else with the engine clock's current UTC time.
  static void Initialize(std::optional<std::chrono::sys_seconds> serverTime = std::nullopt);
};

}  // namespace Korvex::Core
