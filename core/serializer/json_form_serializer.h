// Base of the serializers whose text is another form of the value's JSON.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "core/serializer/i_serializer.h"
#include "core/serializer/json_serializer.h"
#include "platform/base/log.h"
#include "platform/json/json_codec.h"
#include "platform/scene/class_registry.h"

namespace Korvex::Core {

// `Derived` turns JSON into its own text, `FromJson(json, typeName)`, and back, `ToJson(text)`,
// raising for text it cannot read. Errors are written to the engine log as exception entries;
// Serialize then gives the empty text, Deserialize nothing.
template <typename Derived>
class JsonFormSerializer : public ISerializer {
 public:
  template <typename T>
  std::string Serialize(const T& obj) const {
    try {
      engine::JsonWriter writer;
      engine::JsonCodec<T>::Write(writer, obj);
      return static_cast<const Derived&>(*this).FromJson(writer.Text(), engine::FullTypeName(typeid(T)));
    } catch (const std::exception& e) {
      engine::Log::Exception(e);
      return {};
    }
  }

  template <typename T>
  std::optional<T> Deserialize(std::string_view data) const {
    try {
      return JsonSerializer().DeserializeOrThrow<T>(Derived::ToJson(data));
    } catch (const std::exception& e) {
      engine::Log::Exception(e);
      return std::nullopt;
    }
  }
};

}  // namespace Korvex::Core
