/*
 * Filters messages against one process-wide minimum level, then passes them to engine::Log with
 * the tag, if given, in front. The level is atomic, so it can be read and changed from several
 * threads; relaxed order is enough because no other data depends on it.
 */
#include "core/kx_logger.h"

#include <atomic>

#include "platform/base/log.h"

namespace Korvex::Core {

namespace {
std::atomic<LogLevel> minLevel{LogLevel::Warning};
}  // namespace

LogLevel KXLogger::MinLevel() { return minLevel.load(std::memory_order_relaxed); }

void KXLogger::SetMinLevel(LogLevel level) { minLevel.store(level, std::memory_order_relaxed); }

// Levels compare by number: at Warning (2), Info (1) is dropped and Error (3) passes, and None
// (99) as the minimum silences all four others.
bool KXLogger::IsLoggable(LogLevel level) { return static_cast<int>(level) >= static_cast<int>(MinLevel()); }

std::string KXLogger::FormatMessage(std::string_view tag, std::string_view message) {
  std::string line;
  // The 3 covers the two brackets and the space.
  line.reserve(tag.size() + message.size() + 3);
  line += '[';
  line += tag;
  line += "] ";
  line += message;
  return line;
}

void KXLogger::Log(std::string_view tag, std::string_view message) {
  if (IsLoggable(LogLevel::Info)) engine::Log::Info(FormatMessage(tag, message));
}

void KXLogger::Log(std::string_view message) {
  if (IsLoggable(LogLevel::Info)) engine::Log::Info(message);
}

void KXLogger::Verbose(std::string_view tag, std::string_view message) {
  if (IsLoggable(LogLevel::Verbose))
    engine::Log::Info("<color=#888888>" + FormatMessage(tag, message) + "</color>");
}

void KXLogger::Warning(std::string_view tag, std::string_view message) {
  if (IsLoggable(LogLevel::Warning)) engine::Log::Warning(FormatMessage(tag, message));
}

void KXLogger::Error(std::string_view tag, std::string_view message) {
  if (IsLoggable(LogLevel::Error)) engine::Log::Error(FormatMessage(tag, message));
}

void KXLogger::Exception(const std::exception& exception, std::string_view tag) {
  // One test covers both entries, so they are written or dropped together.
  if (!IsLoggable(LogLevel::Error)) return;
  engine::Log::Error(FormatMessage(tag, exception.what()));
  engine::Log::Exception(exception);
}

}  // namespace Korvex::Core
