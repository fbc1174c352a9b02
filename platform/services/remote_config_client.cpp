/*
 * Reads the held text as a boolean or a number on each call, giving nothing when it does not fit.
 */
#include "platform/services/remote_config_client.h"

#include <string>

#include "platform/text/ascii_text.h"
#include "platform/text/number_parse.h"

namespace engine {

std::optional<bool> RemoteValue::BooleanValue() const {
  const std::string lower = AsciiText::Lower(text_);
  if (lower == "true" || lower == "1" || lower == "yes" || lower == "on") return true;
  // Empty text, which GetValue gives for an unknown key, reads as false, not as nothing.
  if (lower == "false" || lower == "0" || lower == "no" || lower == "off" || lower.empty()) return false;
  return std::nullopt;
}

std::optional<int64_t> RemoteValue::LongValue() const { return ParseNumber<int64_t>(text_); }

std::optional<double> RemoteValue::DoubleValue() const { return ParseNumber<double>(text_); }

}  // namespace engine
