// A binary form of any value that has a JSON form, carried as Base64 text.
#pragma once

#include <string>
#include <string_view>

#include "core/serializer/json_form_serializer.h"

namespace Korvex::Core {

// The bytes are the CBOR encoding (RFC 8949) of the value's JSON; the text is their Base64, so it
// survives any bytes and any text store, and it never has a byte-order mark.
class BinarySerializer : public JsonFormSerializer<BinarySerializer> {
 private:
  friend class JsonFormSerializer<BinarySerializer>;
  std::string FromJson(std::string_view json, std::string_view typeName) const;
  // Raises engine::JsonError for text that is not Base64 of CBOR.
  static std::string ToJson(std::string_view text);
};

}  // namespace Korvex::Core
