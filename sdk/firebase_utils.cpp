/*
 * Checks the Firebase dependencies once at start-up and then forwards events and errors to the
 * analytics client. OnDependencies settles the state as initialised or failed and raises
 * onInitialized with the result. The static logging calls go through the registered instance and
 * send nothing until the state is initialised; what is logged earlier is dropped, not queued.
 */
#include "sdk/firebase_utils.h"

#include <typeinfo>

#include "platform/base/log.h"
#include "platform/scene/class_registry.h"

namespace Korvex::SDK {

using engine::AnalyticsClient;
using engine::DependencyCheck;
using engine::DependencyStatus;
using engine::EventParams;

void FirebaseUtils::Awake() {
  MonoSingleton::Awake();
  // A duplicate destroys itself and leaves the start to the registered one.
  if (Registered() == this) FirebaseInit();
}

void FirebaseUtils::FirebaseInit() {
  // The check may answer after the component is gone, so the callback tests the reference first.
  engine::Ref<FirebaseUtils> self(this);
  AnalyticsClient::Current().CheckAndFixDependencies([self](const DependencyCheck& check) {
    if (FirebaseUtils* live = self.Get()) live->OnDependencies(check);
  });
}

void FirebaseUtils::OnDependencies(const DependencyCheck& check) {
  // A failure of the check itself comes before its status; its text may be empty and is then
  // logged as "Unknown".
  if (check.failure) {
    engine::Log::Error("[Firebase] Init failed: " + (check.failure->empty() ? "Unknown" : *check.failure));
    // Set before the dispatch, so a component that starts later can learn of the failure from
    // HasInitFailed instead of waiting for a signal already raised.
    _initFailed = true;
    onInitialized.Dispatch(false);
    return;
  }
  if (check.status != DependencyStatus::Available) {
    engine::Log::Error("[Firebase] Could not resolve dependencies: " +
                       std::string(engine::DependencyStatusName(check.status)));
    _initFailed = true;
    onInitialized.Dispatch(false);
    return;
  }
  // Set before the listeners run, because an event they log would otherwise be dropped by
  // SendEvents.
  _initialized = true;
  AnalyticsClient::Current().SetAnalyticsCollectionEnabled(true);
  AnalyticsClient::Current().SetCrashlyticsCollectionEnabled(true);
  onInitialized.Dispatch(true);
}

void FirebaseUtils::LogEvent(std::string_view eventName, std::string_view paramName,
                             const std::optional<std::string>& paramValue) {
  // Without a name or a value the event still goes out, just without parameters.
  if (!paramName.empty() && paramValue) {
    AnalyticsParams param{{std::string(paramName), paramValue}};
    if (FirebaseUtils* instance = Instance()) instance->SendEvents(eventName, &param);
    return;
  }
  if (FirebaseUtils* instance = Instance()) instance->SendEvents(eventName, nullptr);
}

void FirebaseUtils::LogEventsAPI(std::string_view eventId, const AnalyticsParams* param) {
  if (FirebaseUtils* instance = Instance()) instance->SendEvents(eventId, param);
}

void FirebaseUtils::LogEvent(std::string_view eventName, const EventParams& parameters) {
  if (FirebaseUtils* instance = Instance()) instance->SendEventWithParameters(eventName, parameters);
}

void FirebaseUtils::SendEvents(std::string_view eventId, const AnalyticsParams* param) {
  if (!_initialized) return;
  EventParams parameters;
  // A parameter without a value is left out while the others are sent; a null list sends the bare
  // event.
  if (param)
    for (const auto& [key, value] : *param)
      if (value) parameters.push_back({key, *value});
  AnalyticsClient::Current().LogEvent(eventId, parameters);
}

void FirebaseUtils::SendEventWithParameters(std::string_view eventId, const EventParams& parameters) {
  if (!_initialized) return;
  AnalyticsClient::Current().LogEvent(eventId, parameters);
}

void FirebaseUtils::LogError(std::string_view error) {
  FirebaseUtils* instance = Instance();
  if (instance && instance->_initialized) AnalyticsClient::Current().CrashlyticsLog(error);
}

void FirebaseUtils::LogException(const std::exception& e) {
  FirebaseUtils* instance = Instance();
  // Through the reference, typeid gives the type actually thrown: a std::runtime_error is reported
  // as such and not as std::exception.
  if (instance && instance->_initialized)
    AnalyticsClient::Current().CrashlyticsLogException(engine::FullTypeName(typeid(e)), e.what());
}

}  // namespace Korvex::SDK
