// Look-up of component classes by name, for the few places that store a class by name.
// Register a class in the .cpp that defines its methods, so that the linker keeps the registration:
//   ENGINE_REGISTER_CLASS(UIFadeAnimation, UIBaseAnimation);
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

class Component;
class Object;

struct ClassInfo {
  std::string name;      // simple name, "UIFadeAnimation"
  std::string fullName;  // with namespaces joined by '.', "Korvex.Core.UI.UIFadeAnimation"
  const ClassInfo* base = nullptr;
  // Null for an abstract class.
  std::function<Component&(Object&)> add;
  // The first component of this class (or a subclass) on the object, or null.
  std::function<Component*(Object&)> findOn;

  bool DerivesFrom(const ClassInfo& other) const;
};

class ClassRegistry {
 public:
  static const ClassInfo* Find(std::string_view name);  // simple or full name
  static const ClassInfo& Add(ClassInfo info, std::string_view baseName);
};

// "Korvex::Core::TimeManager" becomes "Korvex.Core.TimeManager".
std::string FullTypeName(const std::type_info& type);
std::string SimpleTypeName(const std::type_info& type);

namespace detail {
// How to add a T to an object; empty for an abstract class, which cannot be added.
// (O stays a template parameter so that the body needs Object only where the macro is used.)
template <typename T, typename O = Object>
std::function<Component&(Object&)> AdderFor() {
  if constexpr (std::is_abstract_v<T>)
    return {};
  else
    return [](O& o) -> Component& { return o.template Add<T>(); };
}
}  // namespace detail

}  // namespace engine

#define ENGINE_CLASS_CONCAT2(a, b) a##b
#define ENGINE_CLASS_CONCAT(a, b) ENGINE_CLASS_CONCAT2(a, b)
#define ENGINE_REGISTER_CLASS(T, BaseName)                                                                   \
  static const ::engine::ClassInfo& ENGINE_CLASS_CONCAT(engineClass_, __LINE__) =                            \
      ::engine::ClassRegistry::Add({::engine::SimpleTypeName(typeid(T)), ::engine::FullTypeName(typeid(T)),  \
                                    nullptr, ::engine::detail::AdderFor<T>(),                                \
                                    [](::engine::Object& o) -> ::engine::Component* { return o.Get<T>(); }}, \
                                   #BaseName)
