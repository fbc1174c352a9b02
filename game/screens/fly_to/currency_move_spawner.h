// One spray of gem coins into a counter: the coins pop out around the spawner, fly to the target and
// hand over the value the counter has reached as each arrives, the last one the final value. It runs on
// unscaled time, so neither the time scale nor the game speed changes it.
#pragma once

#include <functional>

#include "game/screens/fly_to/flight_tuning.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/routine.h"
#include "platform/scene/template.h"

namespace Games {

class CurrencyMoveSpawner : public engine::Component, public FlightTuning {
 public:
  // Places the spawner and sets up a spray of `spawnCount` coins (at least 1: the last coin ends it)
  // counting from `beginValue` by floor(delta / spawnCount) a coin up to `finalValue`.
  void Init(engine::Vec3 posSpawn, int spawnCount, float beginValue, float delta, float finalValue,
            engine::RectTransform* uiSpaceRect, std::function<void()> onAllComplete);
  // Starts the spray towards `targetUI`, read once; `targetIsWorld` means the target lives in the game
  // world and is placed on `uiSpaceRect` first.
  void SpawnCurrencyEffect(const engine::Template* coinPrefab, engine::Transform& targetUI,
                           std::function<void(float)> onArriveCallback, bool targetIsWorld);

  float StepValue() const { return _stepValue; }

 private:
  engine::Routine IESpawnCurrencyItems(const engine::Template* coinPrefab, engine::Vec3 target,
                                       std::function<void(float)> onArrive);
  void SpawnItem(const engine::Template* coinPrefab, engine::Vec3 dest, int k,
                 const std::function<void(float)>& onArrive);
  engine::Vec3 ResolveDestinationPosition(engine::Vec3 dest) const;

  float _stepValue = 0;
  float _beginValue = 0;
  float _finalValue = 0;
  int _spawnCount = 0;
  bool _canDeSpawn = false;
  std::function<void()> _onAllComplete;
  bool _targetIsWorld = false;
  // The owner of the canvas rectangle used to place world positions.
  engine::Ref<engine::Object> _uiSpaceRect;
};

}  // namespace Games
