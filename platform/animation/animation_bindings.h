// The properties an animation clip can key, by name. Built in: "localPosition" and "localScale" (x, y, z),
// "localRotation" (degrees about z), "active" (on when the value is not 0) and "color" and "alpha" of a
// canvas graphic. Other rows add their own, for instance a renderer's "sprite", a reference held from key to
// key. Several bindings may share a name, each for another component type; the first one whose component
// the animated object has is used.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/base/math.h"
#include "platform/scene/object.h"

namespace engine {

// A keyed value: numbers (a float in x, a vector, or a colour as r, g, b, a), or a reference such as a
// sprite, which lives for the whole process.
struct AnimationValue {
  Vec4 value{0};
  const void* reference = nullptr;
};

struct AnimationBinding {
  // Held from key to key (flags, sprites) instead of blended between keys.
  bool stepped = false;
  // What the property writes on the object at a curve's path; null when the object has none.
  std::function<Live*(Object&)> find;
  std::function<void(Live&, const AnimationValue&)> write;
};

class AnimationBindings {
 public:
  static void Register(std::string property, AnimationBinding binding);
  // A property of the first component of type T on the animated object.
  template <typename T>
  static void Register(std::string property, bool stepped,
                       void (*write)(T& target, const AnimationValue& value)) {
    Register(std::move(property),
             AnimationBinding{stepped, [](Object& o) -> Live* { return o.Get<T>(); },
                              [write](Live& l, const AnimationValue& v) { write(static_cast<T&>(l), v); }});
  }
  // "color" and "alpha" of components of type T, which have SetColor(Color) and SetAlpha(float).
  template <typename T>
  static void RegisterColorTarget() {
    Register<T>("color", false, [](T& t, const AnimationValue& v) {
      t.SetColor(Color(v.value.x, v.value.y, v.value.z, v.value.w));
    });
    Register<T>("alpha", false, [](T& t, const AnimationValue& v) { t.SetAlpha(v.value.x); });
  }

  static bool Known(std::string_view property);
  // The binding of `property` that applies to `object`, with its target; both null when none does.
  struct Resolved {
    Live* target = nullptr;
    const AnimationBinding* binding = nullptr;
  };
  static Resolved Resolve(std::string_view property, Object& object);
};

}  // namespace engine
