// Tuning tables: JSON files read strictly through described members.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/json/json_codec.h"

namespace engine {

// A table must read whole: the first member that is not of its type stops the load with a JsonError
// that names the file and the member, as in
//   content/tables/items.json: rows[3].stats[0].value: expected a number
// Members the table leaves out keep their constructed values; members it does not know are ignored.
// A row of a polymorphic class gives its class in "kind" (see JsonKinds).
class JsonTable {
 public:
  template <typename T>
  static T Load(const std::filesystem::path& file) {
    return Parse<T>(ReadFile(file), file.string());
  }

  // `source` names the text in errors, normally the file's path.
  template <typename T>
  static T Parse(std::string_view text, std::string_view source) {
    const JsonDocument document = ParseDocument(text, source);
    T table{};
    JsonReadContext context(JsonReadContext::Mode::Strict);
    if (!JsonCodec<T>::Read(document.Root(), table, context)) Fail(source, context);
    return table;
  }

 private:
  static std::string ReadFile(const std::filesystem::path& file);
  static JsonDocument ParseDocument(std::string_view text, std::string_view source);
  [[noreturn]] static void Fail(std::string_view source, const JsonReadContext& context);
};

}  // namespace engine
