// The simple field-by-field JSON reader and writer, for a single record or a small value.
#pragma once

#include <string>
#include <string_view>

#include "platform/json/json_codec.h"
#include "platform/json/json_record.h"

namespace engine {

// Writes plain compact JSON of the described fields (no "$type", no byte-order mark). Reading fills
// the fields that have a member of the same name and ignores every other member; a leading
// byte-order mark is skipped, so it also reads the text of a save record.
class JsonFields {
 public:
  template <typename T>
  static std::string Write(const T& value) {
    JsonWriter writer;
    JsonCodec<T>::Write(writer, value);
    return writer.Take();
  }

  // Raises JsonError for text that is not JSON or whose value is not an object.
  template <typename T>
  static void ReadInto(std::string_view text, T& value) {
    const JsonDocument document = JsonDocument::Parse(text);
    JsonRecord::ReadInto(document.Root(), value);
  }

  template <typename T>
  static T Read(std::string_view text) {
    T value{};
    ReadInto(text, value);
    return value;
  }
};

}  // namespace engine
