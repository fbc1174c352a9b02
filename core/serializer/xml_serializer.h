// An XML form of any value that has a JSON form.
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

// The XML mirrors the value's JSON: after the declaration, one element per value, named after its
// kind (object, array, string, number, boolean, null); an object's members carry their name in
// `name`, and the root carries the value's class in `type`:
//   <?xml version="1.0" encoding="utf-8"?><object type="MiningDataSave"><number name="dataVersion">1
//   </number><array name="cells"><number>3</number></array></object>
// Numbers keep their JSON text, so integers stay exact and floats stay floats. Errors are written to
// the engine log as exception entries; Serialize then gives the empty text, Deserialize nothing.
class XmlSerializer : public ISerializer {
 public:
  template <typename T>
  std::string Serialize(const T& obj) const {
    try {
      engine::JsonWriter writer;
      engine::JsonCodec<T>::Write(writer, obj);
      return FromJson(writer.Text(), engine::FullTypeName(typeid(T)), WritesByteOrderMark());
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
  static std::string FromJson(std::string_view json, std::string_view typeName, bool byteOrderMark);
  // Raises engine::JsonError for text that is not XML of the form above.
  static std::string ToJson(std::string_view xml);
};

}  // namespace Korvex::Core
