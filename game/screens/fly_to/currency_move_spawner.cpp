/*
 * Sprays coins out of a pooled spawner and feeds a running value to a callback as they land. Init
 * has to run before SpawnCurrencyEffect, because the routine works from the count, step and end
 * callback stored there. The routine makes one coin per gap, and a coin then flies by its own
 * tween sequence. The last coin raises `_canDeSpawn`, which lets the waiting routine report
 * completion and return the spawner to its pool.
 */
#include "game/screens/fly_to/currency_move_spawner.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "core/kx_pool.h"
#include "game/screens/finders/camera_ctrl.h"
#include "platform/animation/tweens.h"

namespace Games {

using engine::Ease;
using engine::Tweens;
using engine::Vec2;
using engine::Vec3;
using Korvex::Core::KXPool;

void CurrencyMoveSpawner::Init(Vec3 posSpawn, int spawnCount, float beginValue, float delta, float finalValue,
                               engine::RectTransform* uiSpaceRect, std::function<void()> onAllComplete) {
  GetTransform().SetPosition(posSpawn);
  _spawnCount = spawnCount;
  _beginValue = beginValue;
  _finalValue = finalValue;
  // Held through the owner's reference, so a rectangle destroyed during the spray reads as null
  // and the target is then used unconverted.
  _uiSpaceRect = uiSpaceRect ? &uiSpaceRect->Owner() : nullptr;
  _onAllComplete = std::move(onAllComplete);
  _targetIsWorld = false;
  // Rounding down keeps the steps whole; a delta of 10 over 3 coins gives 3, and the missing 1 is
  // made up by the last coin.
  _stepValue = spawnCount > 0 ? std::floor(delta / static_cast<float>(spawnCount)) : 0;
}

void CurrencyMoveSpawner::SpawnCurrencyEffect(const engine::Template* coinPrefab, engine::Transform& targetUI,
                                              std::function<void(float)> onArriveCallback,
                                              bool targetIsWorld) {
  _targetIsWorld = targetIsWorld;
  StartRoutine(IESpawnCurrencyItems(coinPrefab, targetUI.Position(), std::move(onArriveCallback)));
}

engine::Routine CurrencyMoveSpawner::IESpawnCurrencyItems(const engine::Template* coinPrefab, Vec3 target,
                                                          std::function<void(float)> onArrive) {
  // A spawner reused from the pool still has this set from its previous spray, which would end the
  // new one early.
  _canDeSpawn = false;
  for (int k = 1; k <= _spawnCount; ++k) {
    SpawnItem(coinPrefab, target, k, onArrive);
    co_await engine::WaitRealtime(timeBwSpawnItem);
  }
  co_await engine::Until([this] { return _canDeSpawn; });
  co_await engine::NextFrame();
  if (_onAllComplete) _onAllComplete();
  KXPool::DeSpawn(&Owner());
}

Vec3 CurrencyMoveSpawner::ResolveDestinationPosition(Vec3 dest) const {
  Vec3 local;
  const engine::RectTransform* rect = _uiSpaceRect ? _uiSpaceRect->Rect() : nullptr;
  // Goes from the game world to the rectangle's local space and back out to the canvas's world
  // coordinates; if the conversion fails, `dest` is returned as it came.
  if (_targetIsWorld && rect && CameraCtrl::TryWorldToRectLocalPosition(dest, rect, local)) {
    const Vec2 world = rect->TransformPoint({local.x, local.y});
    return {world.x, world.y, 0};
  }
  return dest;
}

void CurrencyMoveSpawner::SpawnItem(const engine::Template* coinPrefab, Vec3 dest, int k,
                                    const std::function<void(float)>& onArrive) {
  const Vec3 target = ResolveDestinationPosition(dest);
  const Vec3 origin = GetTransform().Position();
  // Counting from 100 to 110 with a step of 3, three coins hand over 103, 106 and then 110.
  const float value =
      k < _spawnCount ? std::floor(_beginValue + _stepValue * static_cast<float>(k)) : _finalValue;
  const bool last = k >= _spawnCount;
  engine::Object* coin = KXPool::Spawn(coinPrefab, &Owner(), false);
  if (!coin) {
    // A coin that cannot be made still hands over its value, so that the spray ends.
    if (last) _canDeSpawn = true;
    if (onArrive) onArrive(value);
    return;
  }
  engine::Transform& t = coin->GetTransform();
  t.SetPosition(origin);
  // Zero scale keeps the coin invisible through its starting delay.
  t.SetLocalScale(0);
  const Vec3 scatter = ScatterPoint(origin);
  // Measured in x and y because the flight ends at depth 0 whatever the target's own depth.
  const float flight = glm::distance(Vec2(scatter), Vec2(target)) * baseMoveSpeedPerUnit;
  engine::Sequence sequence = Tweens::NewSequence();
  // This delay adds to the routine's own gaps: with a gap of 0.1 s, coin 3 is made at about 0.2 s
  // and pops out at about 0.5 s.
  sequence.SetUnscaled()
      .AppendInterval(timeBwSpawnItem * static_cast<float>(k))
      .Append(Tweens::Move(t, scatter, timeMoveStep1).SetEase(Ease::OutBack))
      .Join(Tweens::Scale(t, 1.0f, timeMoveStep1).SetEase(Ease::OutBack))
      .AppendInterval(timeDelayMove)
      .Append(Tweens::Move(t, Vec3(target.x, target.y, 0), flight).SetEase(Ease::InOutSine))
      .Join(Tweens::Rotate(t, 0, timeMoveStep1).SetEase(Ease::InBack))
      .Append(Tweens::Scale(t, 0.0f, timeMoveStep1).SetEase(Ease::OutBack))
      .AppendCallback([self = engine::Ref<CurrencyMoveSpawner>(this),
                       coin = engine::Ref<engine::Object>(coin), onArrive, value, last] {
        // Spawner and coin may be destroyed in mid-flight, so both are checked, while the value is
        // handed over regardless.
        if (last && self) self->_canDeSpawn = true;
        if (onArrive) onArrive(value);
        if (coin) KXPool::DeSpawn(coin.Get());
      });
}

}  // namespace Games
