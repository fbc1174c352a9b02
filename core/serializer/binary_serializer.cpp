#include "core/serializer/binary_serializer.h"

#include <nlohmann/json.hpp>

#include "platform/storage/base64.h"

namespace Korvex::Core {

std::string BinarySerializer::FromJson(std::string_view json, std::string_view) const {
  return engine::Base64::Encode(nlohmann::json::to_cbor(nlohmann::json::parse(json)));
}

std::string BinarySerializer::ToJson(std::string_view text) {
  const std::optional<std::vector<uint8_t>> bytes = engine::Base64::Decode(text);
  if (!bytes) throw engine::JsonError("the binary text is not Base64");
  nlohmann::json value = nlohmann::json::from_cbor(*bytes, true, false);
  if (value.is_discarded()) throw engine::JsonError("the binary text holds no CBOR value");
  return value.dump();
}

}  // namespace Korvex::Core
