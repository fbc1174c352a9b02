// The analytics client (the Firebase stand-in): the dependency check that starts the client and its app,
// analytics events, collection switches, and the crash log. The answer of the check arrives on the main
// thread.
//
// The game runs on the local client (LocalAnalytics) unless another is installed.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/event_log.h"

namespace engine {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdaterequired,
  UnavailableOther,
};
std::string_view DependencyStatusName(DependencyStatus status);

// The answer of the dependency check: either the check itself failed (cancelled or raised, with a
// message that may be empty), or it completed with a status.
struct DependencyCheck {
  std::optional<std::string> failure;
  DependencyStatus status = DependencyStatus::Available;
};

class AnalyticsClient {
 public:
  virtual ~AnalyticsClient() = default;

  // Checks and repairs what the client needs; the answer arrives on the main thread, in this call or
  // later. A check that completes with Available also creates the default app.
  virtual void CheckAndFixDependencies(std::function<void(const DependencyCheck&)> done) = 0;
  virtual bool HasDefaultApp() const = 0;
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  virtual void SetCrashlyticsCollectionEnabled(bool enabled) = 0;
  // Dropped while analytics collection is off.
  virtual void LogEvent(std::string_view name, const EventParams& params) = 0;
  virtual void CrashlyticsLog(std::string_view message) = 0;
  virtual void CrashlyticsLogException(std::string_view type, std::string_view message) = 0;

  // The installed client; the local one unless another was installed.
  static AnalyticsClient& Current();
  // Installs a client the caller keeps alive; null puts the local one back.
  static void Install(AnalyticsClient* client);
};

}  // namespace engine
