/*
 * Pops a batch of reward icons out of a pooled spawner and flies them to the newest destination of
 * a type. SpawnItems resolves the destination and starts the routine, which makes the icons one
 * gap apart; each icon then flies and returns to the pool by its own sequence.
 */
#include "game/screens/fly_to/item_move_spawner.h"

#include <glm/geometric.hpp>

#include "core/kx_pool.h"
#include "game/screens/fly_to/destination_point.h"
#include "platform/animation/tweens.h"

namespace Games {

using engine::Tweens;
using engine::Vec2;
using engine::Vec3;
using Korvex::Core::KXPool;

void ItemMoveSpawner::SpawnItems(const engine::Template* itemPrefab, DestinationType type) {
  engine::Transform* destination = DestinationPoint::GetLastDestination(type);
  if (!destination || !itemPrefab) {
    // No routine will run to return the spawner, so it has to go back here.
    KXPool::DeSpawn(&Owner());
    return;
  }
  // The destination is read once: later moves of it are not followed.
  StartRoutine(IESpawnItems(itemPrefab, destination->Position()));
}

engine::Routine ItemMoveSpawner::IESpawnItems(const engine::Template* itemPrefab, Vec3 destination) {
  for (int i = 0; i < spawnCount; ++i) {
    SpawnItem(itemPrefab, destination);
    co_await engine::Wait(timeBwSpawnItem);
  }
  // Nothing tracks the landings, so pop-out, pause and flight together must fit in this wait plus
  // one gap. Steps of 0.3, 0.2 and 1.5 s take 2 s and fit.
  co_await engine::Wait(3);
  KXPool::DeSpawn(&Owner());
}

void ItemMoveSpawner::SpawnItem(const engine::Template* itemPrefab, Vec3 destination) {
  engine::Object* icon = KXPool::Spawn(itemPrefab, &Owner(), false);
  if (!icon) return;
  const Vec3 origin = GetTransform().Position();
  engine::Transform& t = icon->GetTransform();
  t.SetPosition(origin);
  t.SetLocalScale(0);
  const Vec3 scatter = ScatterPoint(origin);
  // At 0.002 s per unit, a distance of 500 takes 1 s, so farther icons fly longer at the same
  // speed.
  const float flight = glm::distance(scatter, destination) * baseMoveSpeedPerUnit;
  engine::Sequence sequence = Tweens::NewSequence();
  sequence.Append(Tweens::Move(t, scatter, timeMoveStep1))
      .Join(Tweens::Scale(t, 1.0f, timeMoveStep1))
      .AppendInterval(timeDelayMove)
      .Append(Tweens::Move(t, destination, flight).SetEase(engine::Ease::Linear))
      .AppendCallback([icon = engine::Ref<engine::Object>(icon)] {
        if (icon) KXPool::DeSpawn(icon.Get());
      });
}

}  // namespace Games
