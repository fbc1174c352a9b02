// The local analytics client: it opens no connection and appends events and crash-log lines to the event
// log (services "firebase" and "crashlytics"). Unlike the other local services it answers the dependency
// check at once, so that a client started while the first scene is built is ready for that scene's first
// frame and the first event is delivered.
#pragma once

#include "platform/services/analytics_client.h"

namespace engine {

class LocalAnalytics final : public AnalyticsClient {
 public:
  static LocalAnalytics& Instance();

  void CheckAndFixDependencies(std::function<void(const DependencyCheck&)> done) override;
  bool HasDefaultApp() const override { return hasDefaultApp_; }
  void SetAnalyticsCollectionEnabled(bool enabled) override { analyticsEnabled_ = enabled; }
  void SetCrashlyticsCollectionEnabled(bool enabled) override { crashlyticsEnabled_ = enabled; }
  void LogEvent(std::string_view name, const EventParams& params) override;
  void CrashlyticsLog(std::string_view message) override;
  void CrashlyticsLogException(std::string_view type, std::string_view message) override;

  // Steering: what the next dependency checks answer (Available unless set), and how many frames later
  // (0, at once, unless set).
  void SetDependencyAnswer(DependencyCheck answer) { answer_ = std::move(answer); }
  void SetDependencyAnswerFrames(int frames) { answerFrames_ = frames; }
  bool IsAnalyticsCollectionEnabled() const { return analyticsEnabled_; }
  bool IsCrashlyticsCollectionEnabled() const { return crashlyticsEnabled_; }

 private:
  DependencyCheck answer_;
  int answerFrames_ = 0;
  bool hasDefaultApp_ = false;
  bool analyticsEnabled_ = true;
  bool crashlyticsEnabled_ = false;
};

}  // namespace engine
