// A campaign map: its ground, two exit doors that slide apart over 1 s when a wave is won, the point the
// hero walks out to and the point it is placed at. Every stage starts with the doors closed; while they
// are closed `gateBlock` keeps units out of the gateway.
#pragma once

#include "platform/animation/tween.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace Games {

class MainMap : public engine::Component {
 public:
  static constexpr float DoorSlide = 2;
  static constexpr float DoorSeconds = 1;

  engine::Ref<engine::Object> MainDoor_1;
  engine::Ref<engine::Object> MainDoor_2;
  engine::Ref<engine::Object> OutMapPoint;
  engine::Ref<engine::Object> PlayerSpawnPoint;
  // Active while the doors are not fully open; may be absent.
  engine::Ref<engine::Object> gateBlock;
  // The doors have finished opening.
  bool IsOpen = false;

  void ResetMapState();
  void DoKill();
  void OnLevelWon(int level);
  void OnStartBattle(int level, int wave);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetOpen(bool open);

  engine::Sequence _sequence;
  engine::Vec3 posMainDoor_1Default{0, 0, 0};
  engine::Vec3 posMainDoor_2Default{0, 0, 0};
};

}  // namespace Games
