/*
 * Answers questions about a parsed tree through views that hold a bare pointer to one node, and
 * builds that tree from text. The views are total: a missing node or one of another type gives
 * false, an empty value or nothing, so calls can be chained without checks. Parser exceptions
 * leave Parse as JsonError.
 */
#include "platform/json/json_value.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {

bool JsonValue::IsNull() const { return node_ && node_->is_null(); }
bool JsonValue::IsBool() const { return node_ && node_->is_boolean(); }
bool JsonValue::IsNumber() const { return node_ && node_->is_number(); }
bool JsonValue::IsString() const { return node_ && node_->is_string(); }
bool JsonValue::IsArray() const { return node_ && node_->is_array(); }
bool JsonValue::IsObject() const { return node_ && node_->is_object(); }

bool JsonValue::AsBool() const { return IsBool() && node_->get<bool>(); }

// The view points into the string held by the document's node, so it must not outlive the
// document.
std::string_view JsonValue::AsString() const {
  if (!IsString()) return {};
  return node_->get_ref<const std::string&>();
}

std::optional<int64_t> JsonValue::ToInt64() const {
  if (!node_) return std::nullopt;
  // The parser's integer test is also true for unsigned values, so those are left to the next
  // branch, where the range check keeps 9223372036854775808 from wrapping to a negative number.
  if (node_->is_number_integer() && !node_->is_number_unsigned()) return node_->get<int64_t>();
  if (node_->is_number_unsigned()) {
    const uint64_t u = node_->get<uint64_t>();
    if (u > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
    return static_cast<int64_t>(u);
  }
  if (node_->is_number_float()) {
    const double d = node_->get<double>();
    // 2^63 is exactly representable; every double below it in magnitude that is whole fits.
    if (std::trunc(d) != d || d < -9223372036854775808.0 || d >= 9223372036854775808.0) return std::nullopt;
    return static_cast<int64_t>(d);
  }
  return std::nullopt;
}

std::optional<uint64_t> JsonValue::ToUInt64() const {
  if (!node_) return std::nullopt;
  if (node_->is_number_unsigned()) return node_->get<uint64_t>();
  if (node_->is_number_integer()) {
    const int64_t i = node_->get<int64_t>();
    if (i < 0) return std::nullopt;
    return static_cast<uint64_t>(i);
  }
  if (node_->is_number_float()) {
    const double d = node_->get<double>();
    // A fraction, a negative value or anything from 2^64 up gives nothing, since casting an
    // out-of-range double is undefined: 3.0 becomes 3, 3.5 and -1.0 are refused.
    if (std::trunc(d) != d || d < 0 || d >= 18446744073709551616.0) return std::nullopt;
    return static_cast<uint64_t>(d);
  }
  return std::nullopt;
}

std::optional<double> JsonValue::ToDouble() const {
  if (!IsNumber()) return std::nullopt;
  // Integers beyond 2^53 may be rounded to the nearest double here.
  return node_->get<double>();
}

size_t JsonValue::Size() const {
  return node_ && (node_->is_array() || node_->is_object()) ? node_->size() : 0;
}

JsonValue JsonValue::At(size_t index) const {
  if (!IsArray() || index >= node_->size()) return {};
  return JsonValue(&(*node_)[index]);
}

JsonValue JsonValue::Find(std::string_view key) const {
  if (!IsObject()) return {};
  const auto& object = node_->get_ref<const nlohmann::json::object_t&>();
  const auto it = object.find(key);
  return it == object.end() ? JsonValue() : JsonValue(&it->second);
}

void JsonValue::ForEachMember(const std::function<void(std::string_view key, JsonValue value)>& visit) const {
  if (!IsObject()) return;
  for (const auto& [key, value] : node_->get_ref<const nlohmann::json::object_t&>())
    visit(key, JsonValue(&value));
}

// These are defined here because the unique_ptr needs the complete parser type to destroy the
// tree, and the header has only its forward declaration.
JsonDocument::JsonDocument() = default;
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

JsonDocument JsonDocument::Parse(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  JsonDocument document;
  try {
    // The tree has its own heap allocation, so moving the document hands over the pointer and
    // views taken earlier stay valid.
    document.root_ = std::make_unique<nlohmann::json>(nlohmann::json::parse(text));
  } catch (const nlohmann::json::exception& e) {
    // Drop the library's "[json.exception.parse_error.101] " prefix; the rest names line and column.
    std::string_view message = e.what();
    if (const size_t close = message.find("] ");
        message.starts_with("[json.") && close != std::string_view::npos) {
      message.remove_prefix(close + 2);
    }
    throw JsonError(std::string(message));
  }
  return document;
}

}  // namespace engine
