// A serializer that stores nothing: its text is the value's own text form, and it reads nothing back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include <boost/describe/enum_to_string.hpp>

#include "core/serializer/i_serializer.h"
#include "platform/scene/class_registry.h"
#include "platform/text/number_format.h"

namespace Korvex::Core {

// The text form: a text as it is, numbers in their invariant text, booleans as "True" or "False",
// described enumerations by name, and anything else as its class name with its namespaces.
class NullSerializer : public ISerializer {
 public:
  template <typename T>
  std::string Serialize(const T& obj) const {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      return std::string(std::string_view(obj));
    } else if constexpr (std::is_same_v<T, bool>) {
      return obj ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<T>) {
      return engine::NumberFormat::Format(obj);
    } else if constexpr (boost::describe::has_describe_enumerators<T>::value) {
      const char* name = boost::describe::enum_to_string(obj, nullptr);
      return name ? name : engine::NumberFormat::Format(static_cast<std::underlying_type_t<T>>(obj));
    } else {
      return engine::FullTypeName(typeid(T));
    }
  }

  template <typename T>
  std::optional<T> Deserialize(std::string_view) const {
    return std::nullopt;
  }
};

}  // namespace Korvex::Core
