/*
 * Builds the error texts of the load completion and logs them under the caller's tag: the context
 * "ButtonClick" gives "Addressable load failed for ButtonClick", an empty one no ending.
 */
#include "core/addressable_load.h"

#include "core/kx_logger.h"

namespace Korvex::Core {

std::string AddressableLoad::FormatContext(std::string_view context) {
  return context.empty() ? std::string() : " for " + std::string(context);
}

void AddressableLoad::LogInvalid(std::string_view tag, std::string_view context) {
  KXLogger::Error(tag, "Addressable handle is invalid" + FormatContext(context));
}

void AddressableLoad::LogFailed(std::string_view tag, std::string_view context) {
  KXLogger::Error(tag, "Addressable load failed" + FormatContext(context));
}

}  // namespace Korvex::Core
