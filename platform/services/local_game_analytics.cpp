/*
 * Turns progression and design events into event log entries, behind a check that throws until the
 * client has been initialised. Both kinds build their parameters in the same order, the score or
 * value first and the custom fields last, and append a single entry at the end, so a call that
 * throws on its checks logs nothing.
 */
#include "platform/services/local_game_analytics.h"

#include "platform/services/event_log.h"
#include "platform/text/number_format.h"
#include "platform/text/number_parse.h"

namespace engine {

namespace {
std::string_view StatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start: return "Start";
    case ProgressionStatus::Complete: return "Complete";
    case ProgressionStatus::Fail: return "Fail";
    // Listed without a default label, so compilers that check switches can point out a status
    // added later. A value outside the enum also ends up as "Undefined".
    case ProgressionStatus::Undefined: break;
  }
  return "Undefined";
}

void AddFields(EventParams& params, const GameAnalyticsFields* fields) {
  if (!fields) return;
  for (const auto& [key, value] : *fields) params.push_back({key, value});
}

GameAnalyticsClient* installedGameAnalyticsClient = nullptr;
}  // namespace

GameAnalyticsClient& GameAnalyticsClient::Current() {
  return installedGameAnalyticsClient ? *installedGameAnalyticsClient : LocalGameAnalytics::Instance();
}

void GameAnalyticsClient::Install(GameAnalyticsClient* client) { installedGameAnalyticsClient = client; }

LocalGameAnalytics& LocalGameAnalytics::Instance() {
  static LocalGameAnalytics client;
  return client;
}

void LocalGameAnalytics::RequireInitialized() const {
  if (!initialized_) throw GameAnalyticsError("the game-analytics client is not initialised");
}

void LocalGameAnalytics::AddProgressionEvent(ProgressionStatus status, std::string_view part1,
                                             std::string_view part2, std::string_view part3,
                                             std::optional<int> score, const GameAnalyticsFields* fields) {
  RequireInitialized();
  // The first part is required and the third needs the second: "1", "", "w0" throws, while "1",
  // "w0", "" with Start is logged as "Start:1:w0".
  if (part1.empty() || (part2.empty() && !part3.empty()))
    throw GameAnalyticsError("a progression needs its parts in order");
  std::string name = std::string(StatusName(status)) + ":" + std::string(part1);
  if (!part2.empty()) name += ":" + std::string(part2);
  if (!part3.empty()) name += ":" + std::string(part3);
  EventParams params;
  // A missing score adds no parameter, so a score of 0 stays distinct from none.
  if (score) params.push_back({"score", static_cast<int64_t>(*score)});
  AddFields(params, fields);
  EventLog::Append("gameanalytics", name, params);
}

// The value goes through text on its way to double, because widening a float directly would carry
// its rounding error into the log.
void LocalGameAnalytics::AddDesignEvent(std::string_view path, std::optional<float> value,
                                        const GameAnalyticsFields* fields) {
  RequireInitialized();
  EventParams params;
  // The float as it reads (0.1, not 0.10000000149).
  if (value) params.push_back({"value", ParseNumber<double>(NumberFormat::RoundTrip(*value)).value_or(0)});
  AddFields(params, fields);
  EventLog::Append("gameanalytics", path, params);
}

}  // namespace engine
