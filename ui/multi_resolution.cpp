#include "ui/multi_resolution.h"

#include "platform/canvas/screen.h"
#include "platform/scene/object.h"

namespace Korvex::Core::UI {

float MultiResolution::MatchFor(engine::Vec2 reference, int width, int height) {
  if (height <= 0 || reference.x <= 0 || reference.y <= 0) return 0;
  const float screenAspect = static_cast<float>(width) / static_cast<float>(height);
  return screenAspect / (reference.x / reference.y) >= 1 ? 1 : 0;
}

void MultiResolution::Start() {
  if (!canvasScaler) canvasScaler = Get<engine::CanvasScaler>();
  engine::CanvasScaler* scaler = canvasScaler.Get();
  if (!scaler) return;
  scaler->SetMatchWidthOrHeight(
      MatchFor(scaler->ReferenceResolution(), engine::Screen::Width(), engine::Screen::Height()));
}

}  // namespace Korvex::Core::UI
