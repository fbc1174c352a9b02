// Templates: named build functions that make a tree of objects. Tables and catalogues name templates by
// identifier; the content service hands them out. Instantiating builds and wires the whole tree first, then
// runs set-up (Awake, OnEnable) on its active objects before it returns.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Object;

struct Template {
  std::string id;
  std::function<void(Object& root)> build;
  bool ui = false;  // the root is a canvas element
};

class Templates {
 public:
  // Registers (or replaces) a template; the returned reference stays valid for the life of the process.
  static const Template& Register(std::string id, std::function<void(Object&)> build, bool ui = false);
  static const Template& RegisterUI(std::string id, std::function<void(Object&)> build) {
    return Register(std::move(id), std::move(build), true);
  }
  static const Template* Find(std::string_view id);
};

// A new object tree from the template, under `parent` (or at the root of the active scene). The root is
// named after the template's identifier unless the build function names it.
Object& Instantiate(const Template& tmpl, Object* parent = nullptr);

}  // namespace engine
