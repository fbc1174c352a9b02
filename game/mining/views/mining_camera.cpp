/*
 * Finds the world centre of the visible row window and brings the camera there.
 * SnapCenterOnViewport places it at once, MoveCenterOnViewport just changes the target, and
 * LateUpdate does the gradual motion towards it.
 */
#include "game/mining/views/mining_camera.h"

#include <algorithm>
#include <cmath>

#include "game/mining/mining_data_save.h"
#include "game/mining/mining_map_service.h"
#include "game/mining/so_mining_game_data.h"
#include "game/mining/views/mining_grid.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace Games {

namespace {
// Compared with squared lengths, so it stands for a distance of 0.01 units.
constexpr float kCloseSq = 0.0001f;

float LengthSq(engine::Vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
}  // namespace

void MiningCamera::Awake() {
  if (!targetCamera) targetCamera = Get<engine::Camera>();
}

bool MiningCamera::TryGetViewportCenterPosition(MiningGrid* grid, MiningDataSave* save,
                                                SOMiningGameData* config, engine::Vec3& centre) const {
  centre = {0, 0, 0};
  if (!targetCamera || !grid || !save || !config) return false;
  // At least one row, so an empty window centres on its first row.
  const int rows =
      std::max(MiningMapService::GetViewportEndDepth(save, config) - save->ViewportStartDepth + 1, 1);
  // Cells are centred on whole multiples of CellSize and rows run downwards. With 7 columns, 5
  // rows and size 1 the centre is (3, -2).
  const engine::Vec2 local{config->CellSize * static_cast<float>(config->GridWidth - 1) * 0.5f,
                           config->CellSize * static_cast<float>(1 - rows) * 0.5f};
  const engine::Vec2 world = grid->GetTransform().TransformPoint(local);
  centre = {world.x, world.y, cameraZOffset};
  return true;
}

void MiningCamera::SnapCenterOnViewport(MiningGrid* grid, MiningDataSave* save, SOMiningGameData* config) {
  engine::Vec3 centre;
  if (!TryGetViewportCenterPosition(grid, save, config, centre)) return;
  _targetPosition = centre;
  _hasTarget = true;
  // Leftover speed would otherwise push the camera off the centre in the next LateUpdate.
  _smoothVelocity = {0, 0, 0};
  targetCamera->GetTransform().SetPosition(centre);
}

void MiningCamera::MoveCenterOnViewport(MiningGrid* grid, MiningDataSave* save, SOMiningGameData* config) {
  engine::Vec3 centre;
  if (!TryGetViewportCenterPosition(grid, save, config, centre)) return;
  // The velocity is kept when the target does change, so a move already under way bends smoothly
  // to the new centre.
  if (_hasTarget && LengthSq(centre - _targetPosition) <= kCloseSq) return;
  _targetPosition = centre;
  _hasTarget = true;
}

bool MiningCamera::TryViewportToWorld(engine::Vec2 viewport, engine::Vec3& world) const {
  world = {0, 0, 0};
  if (!targetCamera) return false;
  const engine::Vec2 point = targetCamera->ViewportToWorld(viewport);
  world = {point.x, point.y, 0};
  return true;
}

void MiningCamera::LateUpdate() {
  engine::Camera* camera = targetCamera.Get();
  if (!_hasTarget || !camera) return;
  engine::Transform& t = camera->GetTransform();
  const engine::Vec3 position = t.Position();
  if (LengthSq(position - _targetPosition) <= kCloseSq) return;
  const float dt = engine::Time::DeltaTime();
  // A zero time step would move nothing.
  if (dt <= 0) return;
  const float omega = 2 / std::max(smoothTime, 0.0001f);
  const float x = omega * dt;
  // Approximates exp(-x) for the spring's decay: x = 0.114 gives about 0.892.
  const float k = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const engine::Vec3 change = position - _targetPosition;
  const engine::Vec3 temp = (_smoothVelocity + omega * change) * dt;
  _smoothVelocity = (_smoothVelocity - omega * temp) * k;
  engine::Vec3 next = _targetPosition + (change + temp) * k;
  const engine::Vec3 toTarget = _targetPosition - position;
  const engine::Vec3 past = next - _targetPosition;
  // A positive dot product means the step went past the target. Going from 0 to 10 with next at
  // 10.2 gives 10 * 0.2 > 0, so the camera lands on 10 and stops.
  if (toTarget.x * past.x + toTarget.y * past.y + toTarget.z * past.z > 0) {
    next = _targetPosition;
    _smoothVelocity = {0, 0, 0};
  }
  t.SetPosition(next);
}

}  // namespace Games
