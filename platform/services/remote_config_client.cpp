#include "platform/services/remote_config_client.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/text/number_parse.h"

namespace engine {

namespace {
std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}
}  // namespace

std::optional<bool> RemoteValue::BooleanValue() const {
  const std::string lower = Lower(text_);
  if (lower == "true" || lower == "1" || lower == "yes" || lower == "on") return true;
  if (lower == "false" || lower == "0" || lower == "no" || lower == "off" || lower.empty()) return false;
  return std::nullopt;
}

std::optional<int64_t> RemoteValue::LongValue() const { return ParseNumber<int64_t>(text_); }

std::optional<double> RemoteValue::DoubleValue() const { return ParseNumber<double>(text_); }

}  // namespace engine
