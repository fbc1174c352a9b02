// The camera that films the shaft into its texture. It jumps to the middle of the row window when a
// session opens and follows it with a critically damped spring when the window changes size.
#pragma once

#include "platform/render/camera.h"
#include "platform/scene/component.h"

namespace Games {

class MiningGrid;
class MiningDataSave;
class SOMiningGameData;

class MiningCamera : public engine::Component {
 public:
  engine::Ref<engine::Camera> targetCamera;
  float cameraZOffset = -10;
  float smoothTime = 0.35f;

  engine::Camera* RenderCamera() const { return targetCamera.Get(); }
  bool HasTarget() const { return _hasTarget; }
  engine::Vec3 TargetPosition() const { return _targetPosition; }

  void SnapCenterOnViewport(MiningGrid* grid, MiningDataSave* save, SOMiningGameData* config);
  void MoveCenterOnViewport(MiningGrid* grid, MiningDataSave* save, SOMiningGameData* config);
  bool TryGetViewportCenterPosition(MiningGrid* grid, MiningDataSave* save, SOMiningGameData* config,
                                    engine::Vec3& centre) const;
  bool TryViewportToWorld(engine::Vec2 viewport, engine::Vec3& world) const;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  engine::Vec3 _targetPosition{0, 0, 0};
  engine::Vec3 _smoothVelocity{0, 0, 0};
  bool _hasTarget = false;
};

}  // namespace Games
