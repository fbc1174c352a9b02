// The local game-analytics client: it opens no connection and appends events to the event log (service
// "gameanalytics"). A progression is named by its status and parts joined with ':' ("Start:1:w0"), a design
// event by its path; the score or value comes first among the parameters, then the custom fields. An event
// sent before the client is initialised raises GameAnalyticsError.
#pragma once

#include "platform/services/game_analytics_client.h"

namespace engine {

class LocalGameAnalytics final : public GameAnalyticsClient {
 public:
  static LocalGameAnalytics& Instance();

  void Initialize() override { initialized_ = true; }
  bool IsInitialized() const override { return initialized_; }
  void AddProgressionEvent(ProgressionStatus status, std::string_view part1, std::string_view part2,
                           std::string_view part3, std::optional<int> score,
                           const GameAnalyticsFields* fields) override;
  void AddDesignEvent(std::string_view path, std::optional<float> value,
                      const GameAnalyticsFields* fields) override;

 private:
  void RequireInitialized() const;

  bool initialized_ = false;
};

}  // namespace engine
