// One loot orb: it jumps onto the ground where an enemy fell and, once landed, can be pulled to the hero.
#pragma once

#include "platform/animation/tween.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace Games {

class LootDrop : public engine::Component {
 public:
  static constexpr float CollectDistance = 0.2f;

  float collectMoveSpeed = 10;
  float dropJumpPower = 0.45f;
  float dropDuration = 0.35f;
  float dropStartHeight = 0.35f;
  float landPunchScale = 0.12f;
  float localScale = 0.75f;

  // Starts the drop: the orb appears dropStartHeight above the point and jumps onto it after the delay.
  void PlayDrop(engine::Vec3 landPosition, float startDelay);
  void OnDropComplete();
  // Moves a landed orb toward the target by collectMoveSpeed engine units a second, in x and y; true once
  // it is within CollectDistance. An orb still dropping neither moves nor arrives.
  bool NearedTarget(engine::Vec2 target);
  // Cuts the drop short: the orb counts as landed where it is.
  void ClearDropTween();
  bool IsDropComplete() const { return _isDropComplete; }

 protected:
  void OnDisable() override;

 private:
  engine::Tween _dropTween;
  bool _isDropComplete = false;
};

}  // namespace Games
