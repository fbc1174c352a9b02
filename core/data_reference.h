// A reference to a configuration asset of the content catalogue, by its identifier.
#pragma once

#include <string>
#include <utility>

#include "platform/content/content.h"
#include "platform/json/json_codec.h"

namespace Korvex::Core {

// In tables it is the identifier text; an empty identifier (or null) is no reference.
class DataReference {
 public:
  DataReference() = default;
  explicit DataReference(std::string id) : id_(std::move(id)) {}

  const std::string& Id() const { return id_; }
  bool IsSet() const { return !id_.empty(); }

  // Loads the asset as a T on a later frame; an unset reference gives an invalid handle.
  template <typename T>
  engine::Handle<T> LoadAssetAsync() const {
    return IsSet() ? engine::Content::Load<T>(id_) : engine::Handle<T>();
  }

 private:
  std::string id_;
};

}  // namespace Korvex::Core

template <>
struct engine::JsonCodec<Korvex::Core::DataReference> {
  static void Write(JsonWriter& writer, const Korvex::Core::DataReference& reference) {
    writer.String(reference.Id());
  }
  static bool Read(const JsonValue& value, Korvex::Core::DataReference& out, JsonReadContext& context) {
    if (value.IsNull()) {
      out = {};
      return true;
    }
    if (!value.IsString()) return context.Fail("expected an asset identifier");
    out = Korvex::Core::DataReference(std::string(value.AsString()));
    return true;
  }
};
