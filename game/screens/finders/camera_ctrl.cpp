/*
 * Converts in two steps, world to screen through a camera and then screen to the rectangle's local
 * space.
 */
#include "game/screens/finders/camera_ctrl.h"

#include "platform/canvas/canvas.h"

namespace Games {

bool CameraCtrl::TryWorldToRectLocalPosition(engine::Vec3 worldPosition, const engine::RectTransform* rect,
                                             engine::Vec3& localPosition) {
  // Cleared first, so that each early return below leaves zeros and not the caller's old value.
  localPosition = {0, 0, 0};
  if (!rect) return false;
  const engine::Camera* camera = nullptr;
  if (CameraCtrl* holder = Current(); holder && holder->gameplayCamera) camera = holder->gameplayCamera.Get();
  if (!camera && !engine::Camera::Enabled().empty()) camera = engine::Camera::Enabled().front();
  if (!camera) return false;
  // The world z is dropped: (3, 2, 7) projects as (3, 2).
  const engine::Vec2 screen = camera->WorldToScreen({worldPosition.x, worldPosition.y});
  engine::Vec2 local;
  if (!engine::Canvas::ScreenToLocal(*rect, screen, local)) return false;
  localPosition = {local.x, local.y, 0};
  return true;
}

}  // namespace Games
