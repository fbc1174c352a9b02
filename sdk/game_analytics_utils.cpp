/*
 * Checks and reshapes progression and design events before handing them to the client. Both paths
 * drop an event whose leading name is blank, turn the optional text parameters into the client's
 * field list, and keep the client's exceptions away from the caller.
 */
#include "sdk/game_analytics_utils.h"

#include <exception>
#include <string>

#include "platform/base/log.h"
#include "platform/text/ascii_text.h"

namespace Korvex::SDK {

using engine::GameAnalyticsClient;
using engine::GameAnalyticsFields;
using engine::ProgressionStatus;

// Converts by number, so both enums must give the same status the same number. Reordering one of
// them would still compile but send wrong statuses.
ProgressionStatus GameAnalyticsUtils::ToGa(GaProgressionStatus status) {
  return static_cast<ProgressionStatus>(static_cast<int>(status));
}

std::optional<GameAnalyticsFields> GameAnalyticsUtils::StringFieldsToObjectDict(
    const AnalyticsParams* fields) {
  if (!fields || fields->empty()) return std::nullopt;
  GameAnalyticsFields out;
  for (const auto& [key, value] : *fields)
    if (value) out.emplace_back(key, *value);
  if (out.empty()) return std::nullopt;
  return out;
}

void GameAnalyticsUtils::LogProgression(GaProgressionStatus status, std::string_view progression01,
                                        std::string_view progression02, std::string_view progression03,
                                        std::optional<int> score, const AnalyticsParams* fields) {
  if (engine::AsciiText::IsBlank(progression01)) return;
  try {
    const std::optional<GameAnalyticsFields> custom = StringFieldsToObjectDict(fields);
    // Points into custom, which therefore has to stay alive until the client call is done; null
    // means no fields.
    const GameAnalyticsFields* customFields = custom ? &*custom : nullptr;
    auto& client = GameAnalyticsClient::Current();
    // The third part is tested first, so it is sent even when the second is blank. Parts "5", "w2"
    // and a blank third reach the last branch and keep score and fields.
    if (!engine::AsciiText::IsBlank(progression03))
      client.AddProgressionEvent(ToGa(status), progression01, progression02, progression03, score,
                                 customFields);
    else if (engine::AsciiText::IsBlank(progression02))
      client.AddProgressionEvent(ToGa(status), progression01, {}, {}, std::nullopt, nullptr);
    else
      client.AddProgressionEvent(ToGa(status), progression01, progression02, {}, score, customFields);
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("[KorvexAnalytics] GameAnalytics LogProgression failed: ") + e.what());
  }
}

void GameAnalyticsUtils::LogDesign(std::string_view eventPath, std::optional<float> value,
                                   const AnalyticsParams* fields) {
  if (engine::AsciiText::IsBlank(eventPath)) return;
  try {
    const std::optional<GameAnalyticsFields> custom = StringFieldsToObjectDict(fields);
    GameAnalyticsClient::Current().AddDesignEvent(eventPath, value, custom ? &*custom : nullptr);
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("[KorvexAnalytics] GameAnalytics LogDesign failed: ") + e.what());
  }
}

}  // namespace Korvex::SDK
