#include "ui/multi_resolution.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/screen.h"
#include "platform/scene/object.h"

namespace Korvex::Core::UI {

float MultiResolution::MatchFor(engine::Vec2 reference, int width, int height) {
  if (height <= 0 || reference.x <= 0 || reference.y <= 0) return 0;
  const float screenAspect = static_cast<float>(width) / static_cast<float>(height);
  return screenAspect / (reference.x / reference.y) >= 1 ? 1 : 0;
}

void MultiResolution::Update() {
  if (engine::Screen::Width() != fittedWidth_ || engine::Screen::Height() != fittedHeight_) Fit();
}

void MultiResolution::Fit() {
  if (!canvasScaler) canvasScaler = Get<engine::CanvasScaler>();
  engine::CanvasScaler* scaler = canvasScaler.Get();
  if (!scaler) return;
  fittedWidth_ = engine::Screen::Width();
  fittedHeight_ = engine::Screen::Height();
  scaler->SetMatchWidthOrHeight(MatchFor(scaler->ReferenceResolution(), fittedWidth_, fittedHeight_));
  // The canvas takes its new size now, so that the rest of the frame lays out and frames the fight in it.
  if (engine::Canvas* canvas = scaler->Get<engine::Canvas>(); canvas && canvas->Enabled()) canvas->Refresh();
}

}  // namespace Korvex::Core::UI
