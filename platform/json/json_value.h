// A parsed JSON document and read-only views into it. Only this folder's .cpp files see the parser.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// A JSON text that cannot be read, or a value of the wrong shape where the caller needs one.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A view of one value of a JsonDocument, valid while the document lives. A missing member or element
// is a view of nothing: it answers false to every Is question.
class JsonValue {
 public:
  JsonValue() = default;
  explicit JsonValue(const nlohmann::json* node) : node_(node) {}

  bool IsMissing() const { return node_ == nullptr; }
  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  // The value of a bool or string; false and "" for anything else.
  bool AsBool() const;
  std::string_view AsString() const;
  // A number as an integer: integers in range, and floats with a whole value. Nothing otherwise.
  std::optional<int64_t> ToInt64() const;
  std::optional<uint64_t> ToUInt64() const;
  std::optional<double> ToDouble() const;

  // Elements of an array or members of an object; 0 for anything else.
  size_t Size() const;
  JsonValue At(size_t index) const;
  JsonValue Find(std::string_view key) const;
  void ForEachMember(const std::function<void(std::string_view key, JsonValue value)>& visit) const;

 private:
  const nlohmann::json* node_ = nullptr;
};

class JsonDocument {
 public:
  // Parses the text; a leading UTF-8 byte-order mark is skipped. Raises JsonError naming the line
  // and column of a syntax error.
  static JsonDocument Parse(std::string_view text);

  JsonDocument(JsonDocument&&) noexcept;
  JsonDocument& operator=(JsonDocument&&) noexcept;
  ~JsonDocument();

  JsonValue Root() const { return JsonValue(root_.get()); }

 private:
  JsonDocument();
  std::unique_ptr<nlohmann::json> root_;
};

}  // namespace engine
