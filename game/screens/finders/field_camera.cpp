#include "game/screens/finders/field_camera.h"

#include <algorithm>

#include "platform/canvas/canvas.h"
#include "platform/scene/rect_transform.h"

namespace Games {

bool FieldCamera::Fit() {
  engine::Camera* view = camera.Get();
  engine::Object* fieldObject = field.Get();
  engine::RectTransform* rect = fieldObject ? fieldObject->Rect() : nullptr;
  if (!view || !rect || arena.width <= 0 || arena.height <= 0) return false;
  engine::Canvas* canvas = engine::Canvas::Of(*fieldObject);
  if (!canvas) return false;
  // The field in pixels of the window, y down.
  const engine::Rect box = rect->WorldRect();
  const engine::Vec2 a = canvas->CanvasToScreen(box.Min());
  const engine::Vec2 b = canvas->CanvasToScreen(box.Max());
  const float width = std::abs(b.x - a.x);
  const float height = std::abs(b.y - a.y);
  const float pixelHeight = static_cast<float>(view->PixelHeight());
  const float pixelWidth = static_cast<float>(view->PixelWidth());
  if (width <= 0 || height <= 0 || pixelHeight <= 0) return false;
  // Pixels per world unit: the arena fits the field along its tighter side.
  const float scale = std::min(width / arena.width, height / arena.height);
  view->SetSize(pixelHeight / (2 * scale));
  // The arena's centre lands on the field's centre.
  const engine::Vec2 centre = (a + b) * 0.5f;
  const engine::Vec2 arenaCentre = arena.Center();
  const engine::Vec3 at{arenaCentre.x + (pixelWidth / 2 - centre.x) / scale,
                        arenaCentre.y + (centre.y - pixelHeight / 2) / scale,
                        view->GetTransform().Position().z};
  view->GetTransform().SetPosition(at);
  return true;
}

}  // namespace Games
