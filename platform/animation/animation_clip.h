// A clip of keyframed animation: curves of named properties on objects below the animated one, found by
// path ("" is the animated object itself, "body/arm" a descendant), and named events at times. A clip is
// an asset shared by every animator that plays it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_bindings.h"

namespace engine {

struct AnimationKey {
  float time = 0;
  AnimationValue value;
};

struct AnimationCurve {
  std::string path;
  std::string property;
  std::vector<AnimationKey> keys;  // sorted by time
};

struct AnimationEvent {
  float time = 0;
  std::string name;
};

class AnimationClip {
 public:
  AnimationClip(std::string name, float length, bool loop);

  const std::string& Name() const { return name_; }
  float Length() const { return length_; }
  bool Loop() const { return loop_; }

  // Adds a key to the curve of `property` on the object at `path`; keys may come in any order, and a key at
  // a time already keyed replaces it.
  AnimationClip& Key(std::string_view path, std::string_view property, float time, AnimationValue value);
  AnimationClip& Key(std::string_view path, std::string_view property, float time, float value);
  AnimationClip& Key(std::string_view path, std::string_view property, float time, Vec3 value);
  AnimationClip& Key(std::string_view path, std::string_view property, float time, Color value);
  AnimationClip& Key(std::string_view path, std::string_view property, float time, bool value);
  AnimationClip& Key(std::string_view path, std::string_view property, float time, const void* reference);
  // An event at `time`, clamped into the clip.
  AnimationClip& Event(float time, std::string name);

  const std::vector<AnimationCurve>& Curves() const { return curves_; }
  const std::vector<AnimationEvent>& Events() const { return events_; }

  // A curve's value at `time`: held from key to key when `stepped`, blended linearly otherwise, and the
  // first or last key's value outside the keys.
  static AnimationValue Sample(const AnimationCurve& curve, float time, bool stepped);

 private:
  std::string name_;
  float length_;
  bool loop_;
  std::vector<AnimationCurve> curves_;
  std::vector<AnimationEvent> events_;  // sorted by time
};

}  // namespace engine
