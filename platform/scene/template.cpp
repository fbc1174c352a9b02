/*
 * Keeps named build functions in one registry and turns them into object trees. Instantiate
 * brackets the build function with BeginBuild and EndBuild, which hold set-up back until the tree
 * is wired.
 */
#include "platform/scene/template.h"

#include <map>
#include <memory>

#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace engine {

namespace {
std::map<std::string, std::unique_ptr<Template>, std::less<>>& Registry() {
  static std::map<std::string, std::unique_ptr<Template>, std::less<>> r;
  return r;
}
}  // namespace

const Template& Templates::Register(std::string id, std::function<void(Object&)> build, bool ui) {
  auto& slot = Registry()[id];
  // Registering an id again refills the same Template, so references handed out earlier stay valid
  // and see the new build function.
  if (!slot) slot = std::make_unique<Template>();
  slot->id = std::move(id);
  slot->build = std::move(build);
  slot->ui = ui;
  return *slot;
}

const Template* Templates::Find(std::string_view id) {
  auto it = Registry().find(id);
  return it == Registry().end() ? nullptr : it->second.get();
}

Object& Instantiate(const Template& tmpl, Object* parent) {
  World::BeginBuild();
  Object& root = Object::Make(tmpl.id, parent, tmpl.ui || (parent && parent->Rect()), true);
  root.template_ = &tmpl;
  try {
    if (tmpl.build) tmpl.build(root);
  } catch (const std::exception& e) {
    Log::Error("Building template '" + tmpl.id + "' failed");
    Log::Exception(e);
  }
  // Also reached after a logged failure, so the build depth always drops back.
  World::EndBuild(&root);
  return root;
}

}  // namespace engine
