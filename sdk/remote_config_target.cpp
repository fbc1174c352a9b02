/*
 * Reads bound remote fields through their typed pointers and finds them by name.
 */
#include "sdk/remote_config_target.h"

namespace Korvex::SDK {

std::optional<RemoteFieldValue> RemoteField::Value() const {
  return std::visit(
      [](auto field) -> std::optional<RemoteFieldValue> {
        // An unbound field has no value; otherwise the pointer's own type picks the alternative,
        // so no conversion can choose another.
        if constexpr (std::is_same_v<decltype(field), std::monostate>)
          return std::nullopt;
        else
          return RemoteFieldValue(std::in_place_type<std::remove_pointer_t<decltype(field)>>, *field);
      },
      place);
}

// Linear and exact; with duplicate names the first wins.
const RemoteField* RemoteConfigTarget::Find(std::string_view name) const {
  for (const RemoteField& field : fields_)
    if (field.name == name) return &field;
  return nullptr;
}

}  // namespace Korvex::SDK
