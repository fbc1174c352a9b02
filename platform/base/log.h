// The engine log. Lines go to standard error unless a sink is installed.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogKind { Info, Warning, Error, Exception };

class Log {
 public:
  using Sink = std::function<void(LogKind, std::string_view)>;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  // Writes the exception's type and message.
  static void Exception(const std::exception& e);
  static void Write(LogKind kind, std::string_view message);

  // Replaces where lines go; an empty sink restores standard error. Returns the previous sink.
  static Sink SetSink(Sink sink);
  // Errors and exceptions written since start (or the last reset); scenario runs read it.
  static int ErrorCount();
  static void ResetErrorCount();
};

}  // namespace engine
