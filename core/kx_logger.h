// The tagged logger of the framework and the game: lines read "[tag] message" and are written to the
// engine log only when their level reaches the minimum level (Warning unless changed).
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace Korvex::Core {

enum class LogLevel { Verbose = 0, Info = 1, Warning = 2, Error = 3, None = 99 };

class KXLogger {
 public:
  static LogLevel MinLevel();
  static void SetMinLevel(LogLevel level);
  static void SetLogLevel(LogLevel level) { SetMinLevel(level); }
  static bool IsLoggable(LogLevel level);

  static std::string FormatMessage(std::string_view tag, std::string_view message);

  // An information line.
  static void Log(std::string_view tag, std::string_view message);
  // An information line of the message alone, without a tag.
  static void Log(std::string_view message);
  // An information line in grey rich text.
  static void Verbose(std::string_view tag, std::string_view message);
  static void Warning(std::string_view tag, std::string_view message);
  static void Error(std::string_view tag, std::string_view message);
  // An error line with the exception's message, then the exception entry itself.
  static void Exception(const std::exception& exception, std::string_view tag = "Exception");
};

}  // namespace Korvex::Core
