// The send side of AppMetrica. Its client is not part of this build, so every send does nothing and event
// logging is off; the JSON helpers are real.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/analytics_params.h"

namespace Korvex::SDK {

struct AdImpressionData;

class AppMetricaUtils {
 public:
  static constexpr bool IsEventLoggingEnabled = false;
  static constexpr bool ShouldPrintDebug = false;

  // Without the client these send nothing.
  static void LogEvent(std::string_view eventName, const AnalyticsParams* parameters);
  static void LogAdRevenue(const AdImpressionData& data);
  static void SendEventsBuffer();
  // The debug lines of a send, a skipped send and a missing client; silent without the client.
  static void DebugLogSent(std::string_view eventName, const AnalyticsParams* parameters);
  static void DebugLogSkip(std::string_view eventName, std::string_view reason);
  static void DebugLogUnavailable(std::string_view eventName);

  // {"key":"value",...} of the entries with a present value, escaped; nothing for a missing or empty
  // dictionary or when no entry is left.
  static std::optional<std::string> DictionaryToJson(const AnalyticsParams* parameters);
  // Backslash, double quote, line feed and carriage return escaped, in that order.
  static std::string EscapeJson(std::string_view value);
};

}  // namespace Korvex::SDK
