/*
 * Turns analytics events and crash messages into event log entries, and picks the client that
 * callers get: the installed one, or a local one built on first use. Events and crash messages
 * have separate switches, tested at the moment of each call, so what arrives while its switch is
 * off is dropped, not kept.
 */
#include "platform/services/local_analytics.h"

#include <utility>

#include "platform/services/event_log.h"
#include "platform/services/service_queue.h"

namespace engine {

namespace {
AnalyticsClient* installedAnalyticsClient = nullptr;
}  // namespace

AnalyticsClient& AnalyticsClient::Current() {
  return installedAnalyticsClient ? *installedAnalyticsClient : LocalAnalytics::Instance();
}

void AnalyticsClient::Install(AnalyticsClient* client) { installedAnalyticsClient = client; }

LocalAnalytics& LocalAnalytics::Instance() {
  static LocalAnalytics client;
  return client;
}

void LocalAnalytics::CheckAndFixDependencies(std::function<void(const DependencyCheck&)> done) {
  // The answer is copied here, so steering it later does not alter a check already waiting. The
  // flag is set before the callback runs, which may thus rely on it.
  auto answer = [this, check = answer_, done = std::move(done)] {
    if (!check.failure && check.status == DependencyStatus::Available) hasDefaultApp_ = true;
    if (done) done(check);
  };
  if (answerFrames_ > 0)
    ServiceQueue::Post(std::move(answer), answerFrames_);
  else
    answer();
}

void LocalAnalytics::LogEvent(std::string_view name, const EventParams& params) {
  if (analyticsEnabled_) EventLog::Append("firebase", name, params);
}

void LocalAnalytics::CrashlyticsLog(std::string_view message) {
  if (crashlyticsEnabled_) EventLog::Append("crashlytics", "log", {{"message", std::string(message)}});
}

void LocalAnalytics::CrashlyticsLogException(std::string_view type, std::string_view message) {
  if (crashlyticsEnabled_)
    EventLog::Append("crashlytics", "exception",
                     {{"type", std::string(type)}, {"message", std::string(message)}});
}

}  // namespace engine
