// The wrapper of the analytics client (Firebase Analytics and its crash log): starts the client when the
// wrapper is created and sends events once the start has succeeded. An event sent before that, or after a
// failed start, is dropped, not queued.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "core/mono_singleton.h"
#include "platform/scene/signal.h"
#include "platform/services/analytics_client.h"
#include "sdk/analytics_params.h"

namespace Korvex::SDK {

class FirebaseUtils : public Core::MonoSingleton<FirebaseUtils> {
 public:
  // Raised once with whether the start succeeded; the remote configuration waits on it.
  engine::Signal<bool> onInitialized;

  bool IsInitialized() const { return _initialized; }
  // Whether the start has answered with a failure; the wrapper then stays uninitialised for the process.
  bool HasInitFailed() const { return _initFailed; }
  bool IsPersistent() const override { return true; }

  // One text parameter when the name is not empty and the value is present, else none.
  static void LogEvent(std::string_view eventName, std::string_view paramName,
                       const std::optional<std::string>& paramValue);
  // Every entry with a present value becomes a text parameter.
  static void LogEventsAPI(std::string_view eventId, const AnalyticsParams* param);
  static void LogEvent(std::string_view eventName, const engine::EventParams& parameters);
  // Crash-log lines, sent once started.
  static void LogError(std::string_view error);
  static void LogException(const std::exception& e);

 protected:
  void Awake() override;

 private:
  void FirebaseInit();
  void OnDependencies(const engine::DependencyCheck& check);
  void SendEvents(std::string_view eventId, const AnalyticsParams* param);
  void SendEventWithParameters(std::string_view eventId, const engine::EventParams& parameters);

  bool _initialized = false;
  bool _initFailed = false;
};

}  // namespace Korvex::SDK
