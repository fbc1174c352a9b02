/*
 * Resolves a click on the shaft's picture to a grid cell and passes it to the active world,
 * dropping the click when a step of the conversion fails.
 */
#include "game/mining/views/mining_render_input.h"

#include "game/mining/mining_controller.h"
#include "game/mining/views/mining_camera.h"
#include "game/mining/views/mining_grid.h"
#include "game/mining/views/mining_world.h"
#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"

namespace Games {

void MiningRenderInput::Awake() {
  if (!renderImage) renderImage = Get<engine::RawImage>();
}

void MiningRenderInput::OnPointerClick(const engine::PointerEventData& event) {
  MiningCoord coord;
  if (!TryResolveGridCoord(event.position, coord)) return;
  if (MiningWorld* world = MiningWorld::Active()) world->OnCellClicked(coord);
}

bool MiningRenderInput::TryResolveGridCoord(engine::Vec2 canvasPosition, MiningCoord& coord) const {
  // Written before the checks so the output is defined on failure too. A caller has to go by the
  // return value, not by the coordinate.
  coord = {0, 0};
  MiningWorld* world = MiningWorld::Active();
  engine::RawImage* image = renderImage.Get();
  MiningController* controller = MiningController::Instance();
  if (!world || !image || !controller || !controller->IsSessionActive()) return false;
  MiningGrid* grid = world->Grid();
  MiningCamera* camera = world->Camera();
  if (!grid || !camera) return false;
  engine::RectTransform* rect = image->Rect();
  if (!rect) return false;
  // The point goes from canvas to the image's local space, then to the camera's viewport, then to
  // the world; each step takes the result of the one before, and the grid has the last word on
  // whether a cell lies there.
  const engine::Vec2 local = rect->InverseTransformPoint(canvasPosition);
  engine::Vec2 viewport;
  if (!image->LocalToViewport(local, viewport)) return false;
  engine::Vec3 worldPoint;
  if (!camera->TryViewportToWorld(viewport, worldPoint)) return false;
  return grid->TryGetCoordFromWorldPosition({worldPoint.x, worldPoint.y}, &controller->MiningDataSave(),
                                            controller->Config(), coord);
}

}  // namespace Games
