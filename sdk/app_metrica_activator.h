// The start-up side of AppMetrica. Its client is not part of this build, so nothing is activated and
// event logging stays off; the first-launch flag is real.
#pragma once

#include <string>

#include "core/mono_singleton.h"

namespace Korvex::SDK {

class KorvexSdkConfig;
struct AppMetricaSettings;

class AppMetricaActivator : public Core::MonoSingleton<AppMetricaActivator> {
 public:
  static constexpr bool EnableEventLogging = false;
  static constexpr bool IsUtilsDebugLogEnabled = false;

  // Run once at start-up, before the first scene is set up; with no client there is nothing to activate.
  static void Activate() {}

  KorvexSdkConfig* configOverride = nullptr;
  std::string apiKey;
  bool enableLogs = false;
  bool enableEventLogging = true;

  // The AppMetrica block of the resolved configuration, or null without one.
  const AppMetricaSettings* Settings() const;
  // True the first time it is asked on this installation: it then stores 1 under the plain preference
  // "FirstLaunch".
  static bool IsFirstLaunch();
};

}  // namespace Korvex::SDK
