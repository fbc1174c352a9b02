/*
 * Builds clips key by key and evaluates one curve at a given time. The typed Key overloads pack
 * their value into an AnimationValue and go through the first overload, which finds or creates the
 * curve and keeps its keys sorted, with no two at the same time. Sample relies on that order for
 * its binary search and on the distinct times for its division.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(std::max(length, 0.0f)), loop_(loop) {}

AnimationClip& AnimationClip::Key(std::string_view path, std::string_view property, float time,
                                  AnimationValue value) {
  auto curve = std::find_if(curves_.begin(), curves_.end(), [&](const AnimationCurve& c) {
    return c.path == path && c.property == property;
  });
  if (curve == curves_.end()) {
    curves_.push_back({std::string(path), std::string(property), {}});
    // push_back may move the curves and invalidates the end iterator, so curve is taken again.
    curve = curves_.end() - 1;
  }
  auto& keys = curve->keys;
  auto at = std::lower_bound(keys.begin(), keys.end(), time,
                             [](const AnimationKey& k, float t) { return k.time < t; });
  if (at != keys.end() && at->time == time)
    at->value = value;
  else
    keys.insert(at, AnimationKey{time, value});
  return *this;
}

AnimationClip& AnimationClip::Key(std::string_view path, std::string_view property, float time, float value) {
  return Key(path, property, time, AnimationValue{{value, 0, 0, 0}});
}

AnimationClip& AnimationClip::Key(std::string_view path, std::string_view property, float time, Vec3 value) {
  return Key(path, property, time, AnimationValue{Vec4(value, 0)});
}

AnimationClip& AnimationClip::Key(std::string_view path, std::string_view property, float time, Color value) {
  return Key(path, property, time, AnimationValue{{value.r, value.g, value.b, value.a}});
}

AnimationClip& AnimationClip::Key(std::string_view path, std::string_view property, float time, bool value) {
  return Key(path, property, time, AnimationValue{{value ? 1.0f : 0.0f, 0, 0, 0}});
}

AnimationClip& AnimationClip::Key(std::string_view path, std::string_view property, float time,
                                  const void* reference) {
  return Key(path, property, time, AnimationValue{Vec4(0), reference});
}

AnimationClip& AnimationClip::Event(float time, std::string name) {
  time = std::clamp(time, 0.0f, length_);
  // upper_bound places an event after those already at the same time, so they fire in the order
  // they were added.
  auto at = std::upper_bound(events_.begin(), events_.end(), time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(at, AnimationEvent{time, std::move(name)});
  return *this;
}

AnimationValue AnimationClip::Sample(const AnimationCurve& curve, float time, bool stepped) {
  const auto& keys = curve.keys;
  if (keys.empty()) return {};
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The two returns above leave a time strictly between the first and last key, so next is neither
  // begin nor end. At an inner key's exact time a is that key, so a stepped curve changes right
  // there.
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const AnimationKey& k) { return t < k.time; });
  const AnimationKey& b = *next;
  const AnimationKey& a = *(next - 1);
  if (stepped) return a.value;
  float u = (time - a.time) / (b.time - a.time);
  // Keys of 10 at 0 s and 20 at 1 s give 12.5 at 0.25 s. A reference cannot be blended and stays
  // that of the earlier key.
  return {a.value.value * (1 - u) + b.value.value * u, a.value.reference};
}

}  // namespace engine
