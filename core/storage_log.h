// Tagged error lines of the storage, record and asset-loading classes, in the logger's form
// "[tag] message". The framework's tagged logger takes these lines over once it is in the tree.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/base/log.h"

namespace Korvex::Core::detail {

inline void LogTaggedError(std::string_view tag, std::string_view message) {
  engine::Log::Error("[" + std::string(tag) + "] " + std::string(message));
}

// An error line with the exception's message, then the exception entry itself.
inline void LogTaggedException(const std::exception& exception, std::string_view tag) {
  LogTaggedError(tag, exception.what());
  engine::Log::Exception(exception);
}

}  // namespace Korvex::Core::detail
