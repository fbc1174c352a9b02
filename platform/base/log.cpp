/*
 * Sends each message to the installed sink or to standard error, and counts errors on the way. One
 * mutex guards the sink and the count, and every level ends in Write.
 */
#include "platform/base/log.h"

#include <cstdio>
#include <mutex>
#include <typeinfo>

#include <cxxabi.h>

namespace engine {

namespace {
std::mutex& LogMutex() {
  static std::mutex m;
  return m;
}
Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}
int& Errors() {
  static int n = 0;
  return n;
}
const char* KindName(LogKind k) {
  switch (k) {
    case LogKind::Info: return "info";
    case LogKind::Warning: return "warning";
    case LogKind::Error: return "error";
    case LogKind::Exception: return "exception";
  }
  return "?";
}
}  // namespace

void Log::Write(LogKind kind, std::string_view message) {
  Sink sink;
  {
    std::lock_guard lock(LogMutex());
    if (kind == LogKind::Error || kind == LogKind::Exception) ++Errors();
    // The sink is copied under the lock but called after its release. The mutex is not recursive,
    // so a sink that logs or calls SetSink would otherwise deadlock.
    sink = CurrentSink();
  }
  if (sink) {
    sink(kind, message);
    return;
  }
  std::lock_guard lock(LogMutex());
  // A string_view need not end in a null character, so the length is passed along.
  std::fprintf(stderr, "[%s] %.*s\n", KindName(kind), static_cast<int>(message.size()), message.data());
  std::fflush(stderr);
}

void Log::Info(std::string_view message) { Write(LogKind::Info, message); }
void Log::Warning(std::string_view message) { Write(LogKind::Warning, message); }
void Log::Error(std::string_view message) { Write(LogKind::Error, message); }

void Log::Exception(const std::exception& e) {
  int status = 0;
  // typeid gives the thrown object's dynamic type. If demangling fails, the raw name is written
  // instead.
  const char* mangled = typeid(e).name();
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string text = std::string(status == 0 && demangled ? demangled : mangled) + ": " + e.what();
  // __cxa_demangle allocates its result with malloc; freeing null does nothing.
  std::free(demangled);
  Write(LogKind::Exception, text);
}

Log::Sink Log::SetSink(Sink sink) {
  std::lock_guard lock(LogMutex());
  Sink old = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return old;
}

int Log::ErrorCount() {
  std::lock_guard lock(LogMutex());
  return Errors();
}

void Log::ResetErrorCount() {
  std::lock_guard lock(LogMutex());
  Errors() = 0;
}

}  // namespace engine
