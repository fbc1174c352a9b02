// Easing curves. Each maps the linear progress of a tween step, 0..1, to the progress of its value; every
// curve gives exactly 0 at 0 and exactly 1 at 1, and the Back and Elastic curves overshoot in between.
#pragma once

#include <cstdint>

namespace engine {

enum class Ease : uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
};

// The eased progress for a linear progress `t`; `t` is clamped to 0..1.
float ApplyEase(Ease ease, float t);

}  // namespace engine
