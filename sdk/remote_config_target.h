// An object whose public fields remote configuration keys set by name: the fields are those the object's
// class describes with Boost.Describe. A field of another type than int, bool, text, float, double or
// 64-bit integer is listed without a place to write, so that no key can set it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/mp11/algorithm.hpp>

namespace Korvex::SDK {

// A field's value, in the order of the kinds a remote key may set.
using RemoteFieldValue = std::variant<int32_t, bool, std::string, float, double, int64_t>;

struct RemoteField {
  std::string_view name;
  // Empty for a field of any other type.
  std::variant<std::monostate, int32_t*, bool*, std::string*, float*, double*, int64_t*> place;

  bool IsSettable() const { return place.index() != 0; }
  std::optional<RemoteFieldValue> Value() const;
};

class RemoteConfigTarget {
 public:
  template <typename T>
  static RemoteConfigTarget Of(T& object) {
    RemoteConfigTarget target;
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(
        [&](auto member) {
          auto& field = object.*member.pointer;
          RemoteField entry{member.name, {}};
          using F = std::remove_cvref_t<decltype(field)>;
          if constexpr (std::is_same_v<F, int32_t> || std::is_same_v<F, bool> ||
                        std::is_same_v<F, std::string> || std::is_same_v<F, float> ||
                        std::is_same_v<F, double> || std::is_same_v<F, int64_t>)
            entry.place = &field;
          target.fields_.push_back(entry);
        });
    return target;
  }

  const std::vector<RemoteField>& Fields() const { return fields_; }
  // The field of exactly that name, or null.
  const RemoteField* Find(std::string_view name) const;

 private:
  std::vector<RemoteField> fields_;
};

}  // namespace Korvex::SDK
