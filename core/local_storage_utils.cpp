/*
 * Turns typed values into text and back on top of one encrypted read path and one encrypted write
 * path. Setters format their value and end in WriteRaw; getters start from ReadRaw, which answers
 * a missing or undecryptable entry with the empty text, and they turn that into their default. The
 * two directions must therefore agree on the text format, and an empty text can't be told from no
 * value.
 */
#include "core/local_storage_utils.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/encrypt_utils.h"
#include "core/kx_logger.h"
#include "platform/storage/preference_store.h"
#include "platform/text/ascii_text.h"
#include "platform/text/number_format.h"
#include "platform/text/number_parse.h"

namespace Korvex::Core {

namespace {

constexpr std::string_view kTag = "LocalStorage";

// The round-trip text of a float that is not finite, as it is written.
std::optional<float> ParseSpecialFloat(std::string_view text) {
  text = engine::AsciiText::Trim(text);
  if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
  if (text == "Infinity") return std::numeric_limits<float>::infinity();
  if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
  return std::nullopt;
}

// The comma replacement comes last, so a text the parser already accepts keeps its reading; a
// "1,5" that it refuses is retried as "1.5".
std::optional<float> ParseFloat(std::string text) {
  if (auto value = engine::ParseNumber<float>(text)) return value;
  if (auto value = ParseSpecialFloat(text)) return value;
  std::replace(text.begin(), text.end(), ',', '.');
  return engine::ParseNumber<float>(text);
}

// The default for the empty text (nothing stored) and for a text that is not a number of the type.
template <typename Number>
Number ParseOr(const std::string& text, Number d) {
  return text.empty() ? d : engine::ParseNumber<Number>(text).value_or(d);
}

}  // namespace

bool LocalStorageUtils::HasKey(std::string_view key) { return engine::PreferenceStore::Main().HasKey(key); }

// A stored text that decrypts to nothing also yields defaultStr, so a caller that must tell the
// two apart has to ask HasKey.
std::string LocalStorageUtils::GetString(std::string_view key, std::string_view defaultStr) {
  std::string text = ReadRaw(key);
  return text.empty() ? std::string(defaultStr) : text;
}

void LocalStorageUtils::SetString(std::string_view key, std::string_view value) { WriteRaw(key, value); }

int32_t LocalStorageUtils::GetInt(std::string_view key, int32_t d) { return ParseOr(ReadRaw(key), d); }

void LocalStorageUtils::SetInt(std::string_view key, int32_t value) {
  WriteRaw(key, engine::NumberFormat::Format(value));
}

int64_t LocalStorageUtils::GetLong(std::string_view key, int64_t d) { return ParseOr(ReadRaw(key), d); }

void LocalStorageUtils::SetLong(std::string_view key, int64_t value) {
  WriteRaw(key, engine::NumberFormat::Format(value));
}

float LocalStorageUtils::GetFloat(std::string_view key, float d) {
  std::string text = ReadRaw(key);
  if (text.empty()) return d;
  return ParseFloat(std::move(text)).value_or(d);
}

void LocalStorageUtils::SetFloat(std::string_view key, float value) {
  WriteRaw(key, engine::NumberFormat::RoundTrip(value));
}

// The default travels as 1 or 0 and so comes back unchanged for a missing entry, while a stored 2
// reads as false even when v is true.
bool LocalStorageUtils::GetBoolean(std::string_view key, bool v) { return GetInt(key, v ? 1 : 0) == 1; }

void LocalStorageUtils::SetBoolean(std::string_view key, bool v) { SetInt(key, v ? 1 : 0); }

std::string LocalStorageUtils::ReadRaw(std::string_view key) {
  if (key.empty()) return {};
  const std::string stored = engine::PreferenceStore::Main().GetString(key);
  if (stored.empty()) return {};
  try {
    return EncryptUtils::Decrypt(stored);
  } catch (const std::exception&) {
    // Swallowed without a log line, unlike a failed write, so the caller just sees its default.
    return {};
  }
}

void LocalStorageUtils::WriteRaw(std::string_view key, std::string_view value) {
  if (key.empty()) {
    KXLogger::Error(kTag, "WriteRaw called with an empty key");
    return;
  }
  try {
    // Encrypt runs before SetString is entered, so when it throws, the entry already under the key
    // stays as it was.
    engine::PreferenceStore::Main().SetString(key, EncryptUtils::Encrypt(value));
  } catch (const std::exception& e) {
    KXLogger::Error(kTag, "Encrypt failed for key '" + std::string(key) + "': " + e.what());
  }
}

void LocalStorageUtils::LogSetObjectFailure(std::string_view key, std::string_view reason) {
  KXLogger::Error(kTag, "SetObject failed for key '" + std::string(key) + "': " + std::string(reason));
}

}  // namespace Korvex::Core
