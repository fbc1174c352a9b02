/*
 * Empty send functions beside two working helpers that turn event parameters into JSON text.
 */
#include "sdk/app_metrica_utils.h"

#include "platform/text/ascii_text.h"

namespace Korvex::SDK {

void AppMetricaUtils::LogEvent(std::string_view, const AnalyticsParams*) {}

void AppMetricaUtils::LogAdRevenue(const AdImpressionData&) {}

void AppMetricaUtils::SendEventsBuffer() {}

void AppMetricaUtils::DebugLogSent(std::string_view, const AnalyticsParams*) {}

void AppMetricaUtils::DebugLogSkip(std::string_view, std::string_view) {}

void AppMetricaUtils::DebugLogUnavailable(std::string_view) {}

std::optional<std::string> AppMetricaUtils::DictionaryToJson(const AnalyticsParams* parameters) {
  if (!parameters || parameters->empty()) return std::nullopt;
  std::string json = "{";
  bool first = true;
  for (const auto& [key, value] : *parameters) {
    // A missing value drops its key as well, while a present but empty one is kept as "key":"".
    if (!value) continue;
    if (!first) json += ",";
    first = false;
    json += "\"" + EscapeJson(key) + "\":\"" + EscapeJson(*value) + "\"";
  }
  json += "}";
  // With no entry written the text is "{}", two characters long; even one entry with empty key and
  // value makes seven.
  if (json.size() < 3) return std::nullopt;
  return json;
}

std::string AppMetricaUtils::EscapeJson(std::string_view value) {
  // Text made only of blanks becomes empty rather than being copied, so a value of two spaces is
  // written as "".
  if (engine::AsciiText::IsBlank(value)) return {};
  std::string out;
  out.reserve(value.size());
  for (char c : value) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace Korvex::SDK
