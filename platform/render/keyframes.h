// A value that changes along 0..1: keys at times, blended linearly between them and held beyond the ends.
// Curve (numbers, 1 by default) and Gradient (colours, white by default) are its two kinds.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "platform/base/math.h"

namespace engine {

template <typename T>
class Keyframes {
 public:
  struct Key {
    float time;
    T value;
  };

  Keyframes() : Keyframes(Neutral()) {}
  Keyframes(T constant) : keys_{{0, constant}} {}
  Keyframes(T start, T end) : keys_{{0, start}, {1, end}} {}
  Keyframes(std::initializer_list<Key> keys) : keys_(keys) {
    if (keys_.empty()) keys_.push_back({0, Neutral()});
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
  }

  T Evaluate(float t) const {
    if (t <= keys_.front().time) return keys_.front().value;
    for (size_t i = 1; i < keys_.size(); ++i) {
      if (t <= keys_[i].time) {
        const Key& a = keys_[i - 1];
        const Key& b = keys_[i];
        float span = b.time - a.time;
        return span > 0 ? Blend(a.value, b.value, (t - a.time) / span) : b.value;
      }
    }
    return keys_.back().value;
  }
  const std::vector<Key>& Keys() const { return keys_; }

 private:
  static T Neutral() {
    if constexpr (std::is_same_v<T, Color>)
      return Color::White();
    else
      return T(1);
  }
  static T Blend(const T& a, const T& b, float t) {
    if constexpr (std::is_same_v<T, Color>)
      return Lerp(a, b, t);
    else
      return a + (b - a) * t;
  }

  std::vector<Key> keys_;  // by time
};

using Curve = Keyframes<float>;
using Gradient = Keyframes<Color>;

}  // namespace engine
