// Values of described enumerations (BOOST_DESCRIBE_ENUM): listed once per type in ascending order, random
// picks from the engine's random source, the next value, and reading a value from its name or number.
#pragma once

#include <algorithm>
#include <charconv>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "platform/base/random.h"
#include "platform/text/ascii_text.h"

namespace Korvex::Core {

template <typename T>
concept DescribedEnum = std::is_enum_v<T> && boost::describe::has_describe_enumerators<T>::value;

class EnumExtension {
 public:
  // Made once per type; callers must not change it.
  template <DescribedEnum T>
  static const std::vector<T>& GetValues() {
    static const std::vector<T> values = [] {
      std::vector<T> out;
      boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>(
          [&](auto e) { out.push_back(e.value); });
      std::stable_sort(out.begin(), out.end(), [](T a, T b) { return Number(a) < Number(b); });
      return out;
    }();
    return values;
  }

  template <DescribedEnum T>
  static T GetRandom() {
    const auto& values = GetValues<T>();
    return values[engine::Random::Range(0, static_cast<int>(values.size()))];
  }

  // A random value among those not excluded; the zero value when all are excluded.
  template <DescribedEnum T>
  static T GetRandom(std::span<const T> excluded) {
    std::vector<T> allowed;
    for (T v : GetValues<T>())
      if (std::find(excluded.begin(), excluded.end(), v) == excluded.end()) allowed.push_back(v);
    if (allowed.empty()) return T{};
    return allowed[engine::Random::Range(0, static_cast<int>(allowed.size()))];
  }

  // The value after `value`; the first after the last, and for a value with no name.
  template <DescribedEnum T>
  static T Next(T value) {
    const auto& values = GetValues<T>();
    auto it = std::find(values.begin(), values.end(), value);
    if (it == values.end() || ++it == values.end()) return values.front();
    return *it;
  }

  // The value the text names, ignoring letter case, or the value a number in the text gives; `fallback`
  // for empty text and for a text that names nothing.
  template <DescribedEnum T>
  static T ToEnum(std::string_view text, T fallback = T{}) {
    if (text.empty()) return fallback;
    T found = fallback;
    bool matched = false;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto e) {
      if (!matched && engine::AsciiText::EqualsIgnoreCase(e.name, text)) {
        found = e.value;
        matched = true;
      }
    });
    if (matched) return found;
    std::underlying_type_t<T> number{};
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data() + (text.front() == '+' ? 1 : 0), end, number);
    if (error == std::errc() && at == end) return static_cast<T>(number);
    return fallback;
  }

  // Whether the text is exactly the name of a value; letter case counts.
  template <DescribedEnum T>
  static bool IsDefined(std::string_view text) {
    bool found = false;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>(
        [&](auto e) { found = found || text == e.name; });
    return found;
  }

 private:
  template <typename T>
  static auto Number(T v) {
    return static_cast<std::underlying_type_t<T>>(v);
  }
};

}  // namespace Korvex::Core
