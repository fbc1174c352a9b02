/*
 * Builds the shared GameTime on first use, never destroys it, and initialises it from the given
 * time or the current Unix timestamp.
 */
#include "core/time_utils.h"

#include "core/convert_time_extension.h"

namespace Korvex::Core {

Korvex::Core::GameTime& TimeUtils::GameTime() {
  static auto* time = new Korvex::Core::GameTime();
  return *time;
}

void TimeUtils::Initialize(std::optional<std::chrono::sys_seconds> serverTime) {
  GameTime().Init(
      serverTime.value_or(ConvertTimeExtension::ToDateTime(ConvertTimeExtension::CurrentUnixTimestamp())));
}

}  // namespace Korvex::Core
