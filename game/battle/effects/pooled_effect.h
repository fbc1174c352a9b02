// A one-shot effect from the pool (a hit spark, a burst): it plays its particles when it comes out of the
// pool and goes back after its lifetime in engine seconds.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace Games {

class PooledEffect : public engine::Component {
 public:
  float lifeTime = 0.5f;

 protected:
  void OnEnable() override;

 private:
  engine::Routine ReturnLater();
};

}  // namespace Games
