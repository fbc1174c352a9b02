/*
 * Keeps one process-wide table from property name to a list of bindings, built with the built-in
 * rows on first use and extended by Register. Resolve walks a name's list and returns the first
 * binding whose find yields a target on the object, so registration order decides between
 * candidates. The caller passes that target to the same binding's write, which casts it without a
 * check.
 */
#include "platform/animation/animation_bindings.h"

#include <map>
#include <memory>
#include <vector>

#include "platform/canvas/graphic.h"

namespace engine {

namespace {

using BindingList = std::vector<std::unique_ptr<AnimationBinding>>;

Transform& TransformOf(Live& l) { return static_cast<Object&>(l).GetTransform(); }

AnimationBinding OnObject(bool stepped, std::function<void(Live&, const AnimationValue&)> write) {
  return {stepped, [](Object& o) -> Live* { return &o; }, std::move(write)};
}

std::map<std::string, BindingList, std::less<>> MakeBuiltIns() {
  std::map<std::string, BindingList, std::less<>> table;
  auto add = [&](std::string name, AnimationBinding b) {
    // Each binding has its own allocation, so the raw pointers Resolve hands out stay valid when a
    // later Register makes the list grow.
    table[std::move(name)].push_back(std::make_unique<AnimationBinding>(std::move(b)));
  };
  add("localPosition", OnObject(false, [](Live& l, const AnimationValue& v) {
        TransformOf(l).SetLocalPosition(Vec3(v.value));
      }));
  add("localScale",
      OnObject(false, [](Live& l, const AnimationValue& v) { TransformOf(l).SetLocalScale(Vec3(v.value)); }));
  add("localRotation",
      OnObject(false, [](Live& l, const AnimationValue& v) { TransformOf(l).SetLocalRotation(v.value.x); }));
  add("active", OnObject(true, [](Live& l, const AnimationValue& v) {
        static_cast<Object&>(l).SetActive(v.value.x != 0);
      }));
  // These rows come first in their lists, so an object with a Graphic uses them even when another
  // component type registered the same name.
  auto graphic = [](Object& o) -> Live* { return o.Get<Graphic>(); };
  add("color", {false, graphic, [](Live& l, const AnimationValue& v) {
                  static_cast<Graphic&>(l).SetColor(Color(v.value.x, v.value.y, v.value.z, v.value.w));
                }});
  add("alpha", {false, graphic,
                [](Live& l, const AnimationValue& v) { static_cast<Graphic&>(l).SetAlpha(v.value.x); }});
  return table;
}

std::map<std::string, BindingList, std::less<>>& Table() {
  // Never destroyed: animators hold bindings until the end of the process.
  static auto* table = new std::map<std::string, BindingList, std::less<>>(MakeBuiltIns());
  return *table;
}

}  // namespace

void AnimationBindings::Register(std::string property, AnimationBinding binding) {
  Table()[std::move(property)].push_back(std::make_unique<AnimationBinding>(std::move(binding)));
}

// Lets Animator::Bind tell a name with no binding at all from one that merely has no target on the
// object.
bool AnimationBindings::Known(std::string_view property) { return Table().find(property) != Table().end(); }

AnimationBindings::Resolved AnimationBindings::Resolve(std::string_view property, Object& object) {
  auto it = Table().find(property);
  if (it == Table().end()) return {};
  for (auto& binding : it->second)
    if (Live* target = binding->find(object)) return {target, binding.get()};
  return {};
}

}  // namespace engine
