// How each C++ type becomes JSON and back. Records and tables describe their members once with
// BOOST_DESCRIBE_STRUCT or BOOST_DESCRIBE_CLASS (bases included) and enumerations with
// BOOST_DESCRIBE_ENUM; everything else specialises JsonCodec:
//
//   template <>
//   struct JsonCodec<SpriteRef> {
//     static void Write(JsonWriter& writer, const SpriteRef& sprite) { writer.String(sprite.Id()); }
//     static bool Read(const JsonValue& value, SpriteRef& sprite, JsonReadContext& context) {
//       if (!value.IsString()) return context.Fail("expected a sprite name");
//       ...
//     }
//   };
//
// Read returns false (through context.Fail) when the value cannot be read, and then leaves `out` as
// it was, so that a lenient reader keeps the constructed value.
#pragma once

#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/mp11/algorithm.hpp>

#include "platform/json/json_read_context.h"
#include "platform/json/json_value.h"
#include "platform/json/json_writer.h"

namespace engine {

// No general definition: a type without a codec does not compile.
template <typename T, typename Enable = void>
struct JsonCodec;

template <>
struct JsonCodec<bool> {
  static void Write(JsonWriter& writer, bool value) { writer.Bool(value); }
  // Nothing is coerced: a value that is not a JSON boolean fails, and out is written only after
  // that check.
  static bool Read(const JsonValue& value, bool& out, JsonReadContext& context) {
    if (!value.IsBool()) return context.Fail("expected true or false");
    out = value.AsBool();
    return true;
  }
};

// bool counts as integral in C++, so the condition leaves it out and it stays with its own codec
// above.
template <typename Int>
struct JsonCodec<Int, std::enable_if_t<std::is_integral_v<Int> && !std::is_same_v<Int, bool>>> {
  static void Write(JsonWriter& writer, Int value) {
    if constexpr (std::is_signed_v<Int>) {
      writer.Int(value);
    } else {
      writer.UInt(value);
    }
  }
  static bool Read(const JsonValue& value, Int& out, JsonReadContext& context) {
    using Limits = std::numeric_limits<Int>;
    // Signed and unsigned types go through different 64-bit reads because neither range holds the
    // other: int64_t has no room for the top half of uint64_t, and uint64_t has none for
    // negatives. The value is then checked against the range of Int before the cast, which would
    // otherwise wrap it silently. For int8_t, 200 exceeds 127 and falls through to the error.
    if constexpr (std::is_signed_v<Int>) {
      const std::optional<int64_t> number = value.ToInt64();
      if (number && *number >= Limits::min() && *number <= Limits::max()) {
        out = static_cast<Int>(*number);
        return true;
      }
    } else {
      const std::optional<uint64_t> number = value.ToUInt64();
      if (number && *number <= Limits::max()) {
        out = static_cast<Int>(*number);
        return true;
      }
    }
    // Reached when there is no 64-bit integer to take and also when it lies outside Int. For
    // int8_t the message reads "expected an integer from -128 to 127".
    return context.Fail("expected an integer from " + std::to_string(Limits::min()) + " to " +
                        std::to_string(Limits::max()));
  }
};

template <typename Float>
struct JsonCodec<Float, std::enable_if_t<std::is_floating_point_v<Float>>> {
  static void Write(JsonWriter& writer, Float value) {
    if constexpr (std::is_same_v<Float, float>) {
      writer.Float(value);
    } else {
      // Reached by double and long double; a long double loses its extra precision here.
      writer.Double(static_cast<double>(value));
    }
  }
  static bool Read(const JsonValue& value, Float& out, JsonReadContext& context) {
    const std::optional<double> number = value.ToDouble();
    if (!number) return context.Fail("expected a number");
    // A double such as 1e300 has no finite float, and casting it would be undefined, so the range
    // is checked first. The lower bound is -max() because min() is the smallest positive normal
    // float, not the most negative one.
    if (std::is_same_v<Float, float> &&
        (*number > std::numeric_limits<float>::max() || *number < -std::numeric_limits<float>::max())) {
      return context.Fail("number too large for a float");
    }
    out = static_cast<Float>(*number);
    return true;
  }
};

template <>
struct JsonCodec<std::string> {
  static void Write(JsonWriter& writer, const std::string& value) { writer.String(value); }
  static bool Read(const JsonValue& value, std::string& out, JsonReadContext& context) {
    if (!value.IsString()) return context.Fail("expected a string");
    out = value.AsString();
    return true;
  }
};

// Described enumerations are written by name; a value without a name is written as its number, so
// reading takes numbers too.
template <typename Enum>
struct JsonCodec<Enum, std::enable_if_t<boost::describe::has_describe_enumerators<Enum>::value>> {
  using Underlying = std::underlying_type_t<Enum>;

  static void Write(JsonWriter& writer, Enum value) {
    const char* name = nullptr;
    // mp_for_each cannot be left early, so the test on name makes the first of several enumerators
    // with the same value win. A value that matches none, such as 3 when only 1 and 2 are named,
    // is written as a number.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto e) {
      if (!name && e.value == value) name = e.name;
    });
    if (name) {
      writer.String(name);
    } else {
      JsonCodec<Underlying>::Write(writer, static_cast<Underlying>(value));
    }
  }
  // A number is accepted whether or not an enumerator has that value, which is what lets unnamed
  // values survive a round trip. It still has to fit the underlying type: 300 fails for an enum
  // based on uint8_t. Names must match exactly, including case.
  static bool Read(const JsonValue& value, Enum& out, JsonReadContext& context) {
    if (value.IsNumber()) {
      Underlying number{};
      if (!JsonCodec<Underlying>::Read(value, number, context)) return false;
      out = static_cast<Enum>(number);
      return true;
    }
    if (!value.IsString()) return context.Fail("expected a name");
    const std::string_view text = value.AsString();
    bool found = false;
    std::string names;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto e) {
      if (!found && text == e.name) {
        out = e.value;
        found = true;
      }
      // The list is gathered for the error message on every pass, even after a match. With Red and
      // Blue described, the text "Rd" fails with: unknown name "Rd", expected one of: Red, Blue.
      names += names.empty() ? "" : ", ";
      names += e.name;
    });
    if (!found) return context.Fail("unknown name \"" + std::string(text) + "\", expected one of: " + names);
    return true;
  }
};

// Described structs and classes: one member per described public member, bases first.
template <typename T>
struct JsonCodec<T,
                 std::enable_if_t<boost::describe::has_describe_members<T>::value && !std::is_union_v<T>>> {
  using Members =
      boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

  static void Write(JsonWriter& writer, const T& value) {
    writer.BeginObject();
    WriteMembers(writer, value);
    writer.EndObject();
  }
  // Writes the members without the surrounding braces, so that JsonKinds can place them in an
  // object that already holds the "kind" entry. The caller must have begun the object and must end
  // it.
  static void WriteMembers(JsonWriter& writer, const T& value) {
    boost::mp11::mp_for_each<Members>([&](auto member) {
      using Member = std::remove_cvref_t<decltype(value.*member.pointer)>;
      writer.Key(member.name);
      JsonCodec<Member>::Write(writer, value.*member.pointer);
    });
  }

  static bool Read(const JsonValue& value, T& out, JsonReadContext& context) {
    if (!value.IsObject()) return context.Fail("expected an object");
    return ReadMembers(value, out, context);
  }
  // Missing and unknown members are skipped. A member that fails keeps its value; a strict reader
  // stops there.
  static bool ReadMembers(const JsonValue& value, T& out, JsonReadContext& context) {
    // Turns false only under a strict context, so a lenient read of an object returns true even
    // when members failed. Given {"hp": "x", "name": "a"} with an integer hp, a lenient reader
    // keeps the old hp, reports the failure and still reads name.
    bool ok = true;
    boost::mp11::mp_for_each<Members>([&](auto member) {
      // The loop over the described members cannot be broken off, so after a strict failure the
      // remaining passes do nothing.
      if (!ok) return;
      const JsonValue field = value.Find(member.name);
      // Only an absent member is skipped. One that is present as null goes to its codec, where an
      // optional or pointer is emptied and a plain integer fails.
      if (field.IsMissing()) return;
      using Member = std::remove_cvref_t<decltype(out.*member.pointer)>;
      // Kept in a named local so that it lives until the nested read has finished; a temporary
      // would end before the read begins.
      auto step = context.Member(member.name);
      if (!JsonCodec<Member>::Read(field, out.*member.pointer, context) && context.Strict()) ok = false;
    });
    return ok;
  }
};

template <typename T>
struct JsonCodec<std::optional<T>> {
  static void Write(JsonWriter& writer, const std::optional<T>& value) {
    if (value) {
      JsonCodec<T>::Write(writer, *value);
    } else {
      writer.Null();
    }
  }
  static bool Read(const JsonValue& value, std::optional<T>& out, JsonReadContext& context) {
    if (value.IsNull()) {
      out.reset();
      return true;
    }
    // Starts from the value already held, so members missing from the JSON keep it: an optional
    // holding w 3 and h 4, read from {"h": 5}, ends with w 3 and h 5. Working on a copy leaves out
    // untouched when the read fails. An empty optional starts from T{}.
    T item = out ? *out : T{};
    if (!JsonCodec<T>::Read(value, item, context)) return false;
    out = std::move(item);
    return true;
  }
};

template <typename T>
struct JsonCodec<std::vector<T>> {
  static void Write(JsonWriter& writer, const std::vector<T>& values) {
    writer.BeginArray();
    for (const auto& item : values) JsonCodec<T>::Write(writer, item);
    writer.EndArray();
  }
  static bool Read(const JsonValue& value, std::vector<T>& out, JsonReadContext& context) {
    if (!value.IsArray()) return context.Fail("expected an array");
    // Items collect in a local list that replaces out only when all of them were read, so old
    // elements are neither merged nor appended to. One failing item rejects the whole array, under
    // a lenient context too; the member that holds the vector then keeps its previous list.
    std::vector<T> items;
    items.reserve(value.Size());
    for (size_t i = 0; i < value.Size(); ++i) {
      auto step = context.Index(i);
      T item{};
      if (!JsonCodec<T>::Read(value.At(i), item, context)) return false;
      items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
  }
};

// Map keys are texts, integers or described enumerations; an object holds the entries.
template <typename Key>
struct JsonMapKey {
  static std::string ToText(const Key& key) {
    if constexpr (std::is_same_v<Key, std::string>) {
      return key;
    } else if constexpr (std::is_integral_v<Key>) {
      return std::to_string(key);
    } else {
      static_assert(boost::describe::has_describe_enumerators<Key>::value,
                    "map keys are texts, integers or enums");
      std::string name;
      boost::mp11::mp_for_each<boost::describe::describe_enumerators<Key>>([&](auto e) {
        // The empty check keeps the first name when several enumerators share a value, the same
        // choice the enum codec makes.
        if (name.empty() && e.value == key) name = e.name;
      });
      // A key without a name becomes its number as text, which FromText turns back into the same
      // key.
      return name.empty() ? std::to_string(static_cast<std::underlying_type_t<Key>>(key)) : name;
    }
  }
  static bool FromText(std::string_view text, Key& key) {
    if constexpr (std::is_same_v<Key, std::string>) {
      key = text;
      return true;
    } else if constexpr (std::is_integral_v<Key>) {
      // The whole text has to be consumed: "12" gives 12, while "12a" stops early and is refused.
      // Empty text, a leading space or plus sign, and numbers too large for Key fail as well.
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
      return error == std::errc() && end == text.data() + text.size();
    } else {
      bool found = false;
      boost::mp11::mp_for_each<boost::describe::describe_enumerators<Key>>([&](auto e) {
        if (!found && text == e.name) {
          key = e.value;
          found = true;
        }
      });
      // Names are tried first and the number only when none matched. No enumerator name can start
      // with a digit or a minus sign, so the two forms never collide.
      std::underlying_type_t<Key> number{};
      if (!found && JsonMapKey<std::underlying_type_t<Key>>::FromText(text, number)) {
        key = static_cast<Key>(number);
        found = true;
      }
      return found;
    }
  }
};

// Shared by the ordered and unordered maps. Entries are written in the map's own iteration order,
// so a std::map gives sorted keys while the order of an unordered_map is unspecified.
template <typename Map>
struct JsonMapCodec {
  using Key = typename Map::key_type;
  using Mapped = typename Map::mapped_type;

  static void Write(JsonWriter& writer, const Map& map) {
    writer.BeginObject();
    for (const auto& [key, item] : map) {
      writer.Key(JsonMapKey<Key>::ToText(key));
      JsonCodec<Mapped>::Write(writer, item);
    }
    writer.EndObject();
  }
  static bool Read(const JsonValue& value, Map& out, JsonReadContext& context) {
    if (!value.IsObject()) return context.Fail("expected an object");
    // Filled apart from out and moved over only on full success, so a read replaces the old
    // entries instead of merging with them, and a bad key or item leaves the old map whole,
    // whether the context is strict or lenient.
    Map items;
    bool ok = true;
    value.ForEachMember([&](std::string_view text, JsonValue member) {
      // The callback has no way to end the iteration, so members after the first failure are
      // passed over here.
      if (!ok) return;
      auto step = context.Member(text);
      Key key{};
      Mapped item{};
      if (!JsonMapKey<Key>::FromText(text, key)) {
        ok = context.Fail("bad key");
      } else if (!JsonCodec<Mapped>::Read(member, item, context)) {
        ok = false;
      } else {
        // When two texts give the same key, the later entry wins: in a map with integer keys, "1"
        // followed by "01" leaves only the value of "01".
        items.insert_or_assign(std::move(key), std::move(item));
      }
    });
    if (ok) out = std::move(items);
    return ok;
  }
};

template <typename Key, typename Mapped, typename Compare, typename Allocator>
struct JsonCodec<std::map<Key, Mapped, Compare, Allocator>>
    : JsonMapCodec<std::map<Key, Mapped, Compare, Allocator>> {};
template <typename Key, typename Mapped, typename Hash, typename Equal, typename Allocator>
struct JsonCodec<std::unordered_map<Key, Mapped, Hash, Equal, Allocator>>
    : JsonMapCodec<std::unordered_map<Key, Mapped, Hash, Equal, Allocator>> {};

// The concrete classes of a polymorphic base, by the kind name that table rows give in "kind".
// Kinds are added at start-up, before the first table that uses them is read.
template <typename Base>
class JsonKinds {
 public:
  // One registered class with its type erased: plain function pointers that create, read and write
  // a Derived through Base. The read function casts its object straight to Derived, so it may be
  // given only an object whose dynamic type is that class or derives from it, as one from the same
  // entry's make is.
  struct Kind {
    std::string name;
    const std::type_info* type;
    std::unique_ptr<Base> (*make)();
    bool (*read)(const JsonValue&, Base&, JsonReadContext&);
    void (*write)(JsonWriter&, const Base&);
  };

  // Registers (or replaces) a described class under a kind name.
  template <typename Derived>
  static void Add(std::string_view name) {
    static_assert(std::is_base_of_v<Base, Derived>);
    // The lambdas capture nothing, which is what allows them to convert to function pointers. They
    // call the Members forms because the object's braces and its "kind" entry are handled by
    // JsonPointerCodec.
    Kind kind{std::string(name), &typeid(Derived), [] { return std::unique_ptr<Base>(new Derived()); },
              [](const JsonValue& value, Base& out, JsonReadContext& context) {
                return JsonCodec<Derived>::ReadMembers(value, static_cast<Derived&>(out), context);
              },
              [](JsonWriter& writer, const Base& value) {
                JsonCodec<Derived>::WriteMembers(writer, static_cast<const Derived&>(value));
              }};
    // Re-registering a name overwrites its entry in place, so List never holds the same name
    // twice. One class may still appear under several names.
    for (Kind& existing : List()) {
      if (existing.name == name) {
        existing = std::move(kind);
        return;
      }
    }
    List().push_back(std::move(kind));
  }
  // The pointer refers into the vector behind List, so a later Add can invalidate it by
  // reallocating or change what it shows. Use it at once and do not store it.
  static const Kind* Find(std::string_view name) {
    for (const Kind& kind : List()) {
      if (kind.name == name) return &kind;
    }
    return nullptr;
  }
  // Compares exact types, so a class derived from a registered one is not found unless it is
  // registered itself. For a class registered under two names, the entry added first supplies the
  // name that is written.
  static const Kind* Find(const std::type_info& type) {
    for (const Kind& kind : List()) {
      if (*kind.type == type) return &kind;
    }
    return nullptr;
  }
  static std::string Names() {
    std::string names;
    for (const Kind& kind : List()) names += (names.empty() ? "" : ", ") + kind.name;
    return names;
  }

 private:
  static std::vector<Kind>& List() {
    // A function-local static is built on first use, so kinds can be added from static
    // initialisers in any order. Each Base has its own list, and the same name may mean different
    // classes under different bases.
    static std::vector<Kind> kinds;
    return kinds;
  }
};

// An owned object: null when empty. An object of a polymorphic class is written with its "kind"
// and read as the class registered for that kind.
template <typename Pointer, typename T>
struct JsonPointerCodec {
  static void Write(JsonWriter& writer, const Pointer& pointer) {
    if (!pointer) {
      writer.Null();
    } else if constexpr (std::is_polymorphic_v<T>) {
      // T is polymorphic here, so typeid looks at the object rather than the pointer's declared
      // type and finds the kind of the actual class. That match is also what makes the cast to
      // Derived inside write valid.
      const auto* kind = JsonKinds<T>::Find(typeid(*pointer));
      // Thrown before BeginObject, so this pointer has put nothing into the writer by then.
      if (!kind) throw JsonError(std::string("no JSON kind registered for ") + typeid(*pointer).name());
      writer.BeginObject();
      writer.Key("kind");
      writer.String(kind->name);
      kind->write(writer, *pointer);
      writer.EndObject();
    } else {
      JsonCodec<T>::Write(writer, *pointer);
    }
  }
  static bool Read(const JsonValue& value, Pointer& out, JsonReadContext& context) {
    if (value.IsNull()) {
      out.reset();
      return true;
    }
    if constexpr (std::is_polymorphic_v<T>) {
      if (!value.IsObject()) return context.Fail("expected an object");
      const JsonValue name = value.Find("kind");
      // A missing "kind" and one that is not a string both give null here and share the error path
      // with an unknown name; only the message differs.
      const auto* kind = name.IsString() ? JsonKinds<T>::Find(name.AsString()) : nullptr;
      if (!kind) {
        // Entered only on failure, so that the error is raised under the "kind" member and not
        // under the object as a whole.
        auto step = context.Member("kind");
        const std::string known = "expected one of: " + JsonKinds<T>::Names();
        return context.Fail(
            name.IsString() ? "unknown kind \"" + std::string(name.AsString()) + "\", " + known : known);
      }
      // A fresh object is always made, since the kind may differ from that of the object now held.
      // Members absent from the JSON therefore take the values of the default constructor, not
      // those of the old object, unlike the optional codec. On failure the new object is dropped
      // and out keeps the old one.
      std::unique_ptr<T> object = kind->make();
      if (!kind->read(value, *object, context)) return false;
      out = std::move(object);
    } else {
      // No kind is needed without virtual functions: the object is exactly a T, so T must be
      // default constructible and have a codec of its own.
      auto object = std::make_unique<T>();
      if (!JsonCodec<T>::Read(value, *object, context)) return false;
      out = std::move(object);
    }
    return true;
  }
};

template <typename T>
struct JsonCodec<std::unique_ptr<T>> : JsonPointerCodec<std::unique_ptr<T>, T> {};
// Sharing is not recorded: two pointers to one object are written out twice and come back as two
// separate objects. Reading assigns a new object to this pointer only, so other owners of the
// previous one keep it unchanged.
template <typename T>
struct JsonCodec<std::shared_ptr<T>> : JsonPointerCodec<std::shared_ptr<T>, T> {};

}  // namespace engine
