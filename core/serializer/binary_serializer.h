// A binary form of any value that has a JSON form, carried as Base64 text.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "core/serializer/i_serializer.h"
#include "core/serializer/json_serializer.h"
#include "platform/base/log.h"
#include "platform/json/json_codec.h"

namespace Korvex::Core {

// The bytes are the CBOR encoding (RFC 8949) of the value's JSON; the text is their Base64, so it
// survives any bytes and any text store, and it never has a byte-order mark. Errors are written to
// the engine log as exception entries; Serialize then gives the empty text, Deserialize nothing.
class BinarySerializer : public ISerializer {
 public:
  template <typename T>
  std::string Serialize(const T& obj) const {
    try {
      engine::JsonWriter writer;
      engine::JsonCodec<T>::Write(writer, obj);
      return FromJson(writer.Text());
    } catch (const std::exception& e) {
      engine::Log::Exception(e);
      return {};
    }
  }

  template <typename T>
  std::optional<T> Deserialize(std::string_view data) const {
    try {
      return JsonSerializer().DeserializeOrThrow<T>(ToJson(data));
    } catch (const std::exception& e) {
      engine::Log::Exception(e);
      return std::nullopt;
    }
  }

 private:
  static std::string FromJson(std::string_view json);
  // Raises engine::JsonError for text that is not Base64 of CBOR.
  static std::string ToJson(std::string_view text);
};

}  // namespace Korvex::Core
