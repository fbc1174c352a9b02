/*
 * Runs an orb through two phases split by _isDropComplete: a jump tween owns its position until it
 * lands, after which NearedTarget moves it a step per call. Disabling the orb ends both the jump
 * and the landing punch.
 */
#include "game/battle/scene/loot_drop.h"

#include <glm/geometric.hpp>

#include "platform/animation/tweens.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"

namespace Games {

void LootDrop::PlayDrop(engine::Vec3 landPosition, float startDelay) {
  _dropTween.Kill();
  _isDropComplete = false;
  engine::Transform& transform = GetTransform();
  // A punch cut short can leave the scale off, so each drop sets it anew.
  transform.SetLocalScale(localScale);
  transform.SetPosition(landPosition + engine::Vec3(0, dropStartHeight, 0));
  engine::Ref<LootDrop> self(this);
  _dropTween = engine::Tweens::Jump(transform, landPosition, dropJumpPower, 1, dropDuration)
                   .SetEase(engine::Ease::OutQuad)
                   .SetDelay(startDelay)
                   .OnComplete([self] {
                     if (LootDrop* orb = self.Get()) orb->OnDropComplete();
                   });
}

void LootDrop::OnDropComplete() {
  _isDropComplete = true;
  _dropTween = engine::Tween();
  // This tween is not kept in _dropTween, which is why ClearDropTween also kills by transform.
  engine::Tweens::PunchScale(GetTransform(), engine::Vec3(landPunchScale), 0.18f, 1, 0.5f);
}

bool LootDrop::NearedTarget(engine::Vec2 target) {
  if (!_isDropComplete) return false;
  engine::Transform& transform = GetTransform();
  const engine::Vec3 position = transform.Position();
  const engine::Vec2 from(position);
  const engine::Vec2 offset = target - from;
  const float distance = glm::length(offset);
  const float step = collectMoveSpeed * engine::Time::DeltaTime();
  // A step that covers the distance lands on the target, which avoids overshooting and dividing by
  // zero. At speed 10 and a frame of 0.02 s the step is 0.2, so an orb 1 unit away ends 0.8 away.
  const engine::Vec2 to = distance <= step || distance <= 0 ? target : from + offset / distance * step;
  transform.SetPosition(engine::Vec3(to, 0));
  return glm::length(target - to) < CollectDistance;
}

void LootDrop::ClearDropTween() {
  _dropTween.Kill();
  engine::Tweens::Kill(GetTransform());
  _isDropComplete = true;
}

void LootDrop::OnDisable() { ClearDropTween(); }

}  // namespace Games
