// Progression and design events of the game-analytics client. A failure of the client is caught and
// logged as a warning; nothing is retried.
#pragma once

#include <optional>
#include <string_view>

#include "platform/services/game_analytics_client.h"
#include "sdk/analytics_event.h"
#include "sdk/analytics_params.h"

namespace Korvex::SDK {

class GameAnalyticsUtils {
 public:
  static engine::ProgressionStatus ToGa(GaProgressionStatus status);
  // The entries with a present value; nothing for a missing or empty dictionary or when none is left.
  static std::optional<engine::GameAnalyticsFields> StringFieldsToObjectDict(const AnalyticsParams* fields);
  // Nothing for a blank first part. With a third part: three parts; else with a blank second part: the
  // first part alone, without score or fields; else two parts. Score and fields go along when given.
  static void LogProgression(GaProgressionStatus status, std::string_view progression01,
                             std::string_view progression02, std::string_view progression03,
                             std::optional<int> score, const AnalyticsParams* fields);
  static void LogDesign(std::string_view eventPath, std::optional<float> value,
                        const AnalyticsParams* fields);
};

}  // namespace Korvex::SDK
