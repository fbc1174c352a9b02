// Registration of the framework's classes with the class registry, abstract ones included, and the
// registered class of a view class known at compile time (registered on first use when its own file
// did not register it).
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/scene/class_registry.h"
#include "platform/scene/object.h"

namespace Korvex::Core::UI {

template <typename T>
const engine::ClassInfo& AddClass(std::string name, std::string_view baseName) {
  engine::ClassInfo info;
  info.name = std::move(name);
  info.fullName = engine::FullTypeName(typeid(T));
  if constexpr (!std::is_abstract_v<T>)
    info.add = [](engine::Object& o) -> engine::Component& { return o.Add<T>(); };
  info.findOn = [](engine::Object& o) -> engine::Component* { return o.Get<T>(); };
  return engine::ClassRegistry::Add(std::move(info), baseName);
}

template <typename T>
const engine::ClassInfo& ClassOf(std::string_view baseName) {
  static const engine::ClassInfo& info = [&]() -> const engine::ClassInfo& {
    if (const engine::ClassInfo* found = engine::ClassRegistry::Find(engine::FullTypeName(typeid(T))))
      return *found;
    return AddClass<T>(engine::SimpleTypeName(typeid(T)), baseName);
  }();
  return info;
}

}  // namespace Korvex::Core::UI
