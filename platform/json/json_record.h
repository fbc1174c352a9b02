// The object serializer of save records.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/json/json_codec.h"

namespace engine {

// Writes a described record as a byte-order mark (U+FEFF) followed by compact JSON: the member
// "$type" with the name the record gives, then its described members. Reading skips the mark and
// "$type" (either may be absent), keeps the constructed value of every member that is missing or
// cannot be read as its type, and ignores unknown members.
class JsonRecord {
 public:
  static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

  template <typename T>
  static std::string Write(const T& record, std::string_view typeName) {
    JsonWriter writer;
    writer.Raw(kByteOrderMark);
    writer.BeginObject();
    writer.Key("$type");
    writer.String(typeName);
    JsonCodec<T>::WriteMembers(writer, record);
    writer.EndObject();
    return writer.Take();
  }

  // A record built by T's constructor and filled from the text, or nothing for the text "null".
  // Raises JsonError for text that is not JSON or whose value is not an object.
  template <typename T>
  static std::optional<T> Read(std::string_view text) {
    const JsonDocument document = JsonDocument::Parse(text);
    if (document.Root().IsNull()) return std::nullopt;
    std::optional<T> record(std::in_place);
    ReadInto(document.Root(), *record);
    return record;
  }

  // Fills an existing object from a parsed object, leniently; raises JsonError for a value that is
  // not an object.
  template <typename T>
  static void ReadInto(const JsonValue& root, T& record) {
    if (!root.IsObject()) throw JsonError("expected a JSON object");
    JsonReadContext context(JsonReadContext::Mode::Lenient);
    JsonCodec<T>::ReadMembers(root, record, context);
  }
};

}  // namespace engine
