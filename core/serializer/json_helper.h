// Top-level lists for the simple field-by-field JSON utility, which reads and writes objects only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "platform/json/json_fields.h"

namespace Korvex::Core {

// A list is wrapped as {"Items": [...]}.
class JsonHelper {
 public:
  template <typename T>
  struct Wrapper {
    std::vector<T> Items;
    BOOST_DESCRIBE_CLASS(Wrapper, (), (Items), (), ())
  };

  // Raises engine::JsonError for text that is not a JSON object.
  template <typename T>
  static std::vector<T> FromJson(std::string_view json) {
    return engine::JsonFields::Read<Wrapper<T>>(json).Items;
  }
  template <typename T>
  static std::string ToJson(const std::vector<T>& list, bool prettyPrint = false) {
    const std::string compact = engine::JsonFields::Write(Wrapper<T>{list});
    return prettyPrint ? Indent(compact) : compact;
  }

 private:
  // Compact JSON laid out with four spaces a level, numbers and texts as they were.
  static std::string Indent(std::string_view compact);
};

}  // namespace Korvex::Core
