// Shortcuts to a fresh JsonSerializer, as the stored records use it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/serializer/json_serializer.h"
#include "platform/base/log.h"

namespace Korvex::Core {

class JsonExtension {
 public:
  // The stored text of a value: errors are logged and give the empty text.
  template <typename T>
  static std::string Serialize(const T& obj) {
    return JsonSerializer().Serialize(obj);
  }
  // The same, raising the error instead, for callers that must not store a failed text.
  template <typename T>
  static std::string SerializeOrThrow(const T& obj) {
    return JsonSerializer().SerializeOrThrow(obj);
  }
  template <typename T>
  static std::optional<T> Deserialize(std::string_view data) {
    return JsonSerializer().Deserialize<T>(data);
  }
  // Writes the stored text to the engine log as an information entry, whatever the logger's level.
  template <typename T>
  static void Dump(const T& obj) {
    engine::Log::Info(Serialize(obj));
  }
};

}  // namespace Korvex::Core
