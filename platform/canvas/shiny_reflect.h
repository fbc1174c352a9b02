// A light band that sweeps across its object again and again while the component is enabled. The object
// clips it (a RectMask on the same object), so the band shows only on the face it crosses. Disabling the
// component stops the sweep and hides the band.
#pragma once

#include "platform/animation/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace engine {

class ShinyReflect : public Component {
 public:
  // The band, a child of this object anchored at its centre.
  Ref<Object> band;
  // One crossing, then the rest before the next; real time, so the shine ignores the game speed.
  float sweepSeconds = 0.6f;
  float restSeconds = 1.8f;

  bool IsSweeping() const { return sweep_.IsActive(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Places the band at a fraction of the crossing: 0 just off the left edge, 1 just off the right one.
  void PlaceBand(float t);

  Sequence sweep_;
};

}  // namespace engine
