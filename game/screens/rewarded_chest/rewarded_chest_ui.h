// The flying chest: once the forge level passes `levelUnlock`, a small chest flies out across the main
// screen and back once every interval, bobbing and tilting. A tap on it opens the rewarded chest popup;
// whichever way that popup closes, the next chest comes one interval later.
#pragma once

#include "platform/animation/tween.h"
#include "platform/canvas/button.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"

namespace Games {

class RewardedChestUI : public engine::Component {
 public:
  // Rect objects: where each flight starts and ends, and its far point.
  engine::Ref<engine::Object> startPosition;
  engine::Ref<engine::Object> endPosition;
  // Moved along the flight, shown and hidden.
  engine::Ref<engine::Object> chestParent;
  // Bobs and tilts inside the chest; may be absent.
  engine::Ref<engine::Object> chestFloatRoot;
  // May be absent.
  engine::Ref<engine::Button> chestButton;
  // Real seconds between flights.
  float spawnIntervalSeconds = 60;
  // Seconds of one flight, out and back.
  float flyDurationSeconds = 10;
  float floatAmplitude = 36;
  float floatCycleSeconds = 1.6f;
  float tiltAngle = 10;
  float tiltCycleSeconds = 2.1f;
  // The chest flies only while the 0-based forge level is above this.
  int levelUnlock = 1;

  static int _currentLevel();
  bool CanUse() const { return levelUnlock < _currentLevel(); }
  bool IsFlying() const { return _flySequence.IsActive(); }

  void TryUse();
  void StartSpawnRoutine();
  void StopSpawnRoutine();
  void OnClickChestButton();
  void RestartSpawnAfterPopupClosed();
  void Show() { PlayFlySequence(); }
  void Hide();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnUpdateLevel(int level);
  engine::Routine SpawnRoutine();
  void PlayFlySequence();
  void PlayFloatSequence();
  void HideChest();
  void ResetFloatRoot();
  void KillFlySequence();
  void KillFloatSequence();

  engine::Sequence _flySequence;
  engine::Sequence _floatSequence;
  engine::RoutineHandle _spawnRoutine;
};

}  // namespace Games
