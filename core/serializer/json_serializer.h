// The serializer of stored records: compact JSON through the platform's described members.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "core/serializer/i_serializer.h"
#include "platform/base/log.h"
#include "platform/json/json_record.h"
#include "platform/scene/class_registry.h"

namespace Korvex::Core {

// A class described with Boost.Describe (a record): written as a JSON object.
template <typename T>
inline constexpr bool kIsJsonRecord = std::is_class_v<T> && boost::describe::has_describe_members<T>::value;

// A record is written as one JSON object whose first member "$type" names its class, namespaces
// joined by '.' ("Games.Scripts.Model.PlayerProgressData", or the bare name in the global
// namespace) unless its TypeName() says otherwise, followed by its described members; any other value is
// written as its plain JSON. With the default encoding the text begins with U+FEFF. Reading skips the mark
// and "$type" and keeps the constructed value of every member that is missing or cannot be read.
class JsonSerializer : public ISerializer {
 public:
  // Errors are written to the engine log as exception entries and give the empty text.
  template <typename T>
  std::string Serialize(const T& obj) const {
    try {
      return SerializeOrThrow(obj);
    } catch (const std::exception& e) {
      engine::Log::Exception(e);
      return {};
    }
  }

  // The same, raising the error (engine::JsonError for a value that has no JSON form).
  template <typename T>
  std::string SerializeOrThrow(const T& obj) const {
    std::string text;
    if constexpr (kIsJsonRecord<T>) {
      std::string typeName;
      if constexpr (requires { obj.TypeName(); })
        typeName = obj.TypeName();
      else
        typeName = engine::FullTypeName(typeid(T));
      text = engine::JsonRecord::Write(obj, typeName);
    } else {
      engine::JsonWriter writer;
      writer.Raw(engine::JsonRecord::kByteOrderMark);
      engine::JsonCodec<T>::Write(writer, obj);
      text = writer.Take();
    }
    if (!WritesByteOrderMark()) text.erase(0, engine::JsonRecord::kByteOrderMark.size());
    return text;
  }

  // Nothing for JSON null. Text that is not JSON, or not of T's shape, is written to the engine log
  // as an exception entry and gives nothing.
  template <typename T>
  std::optional<T> Deserialize(std::string_view data) const {
    try {
      return DeserializeOrThrow<T>(data);
    } catch (const std::exception& e) {
      engine::Log::Exception(e);
      return std::nullopt;
    }
  }

  // The same, raising engine::JsonError for text that is not JSON or not of T's shape.
  template <typename T>
  std::optional<T> DeserializeOrThrow(std::string_view data) const {
    if constexpr (kIsJsonRecord<T>) {
      return engine::JsonRecord::Read<T>(data);
    } else {
      const engine::JsonDocument document = engine::JsonDocument::Parse(data);
      if (document.Root().IsNull()) return std::nullopt;
      T value{};
      engine::JsonReadContext context(engine::JsonReadContext::Mode::Lenient);
      if (!engine::JsonCodec<T>::Read(document.Root(), value, context))
        throw engine::JsonError(context.Error());
      return value;
    }
  }
};

}  // namespace Korvex::Core
