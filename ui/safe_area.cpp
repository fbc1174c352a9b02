#include "ui/safe_area.h"

#include "platform/canvas/screen.h"
#include "platform/scene/rect_transform.h"

namespace Korvex::Core::UI {

void SafeArea::Awake() {
  engine::RectTransform* rect = Rect();
  const float w = static_cast<float>(engine::Screen::Width());
  const float h = static_cast<float>(engine::Screen::Height());
  if (!rect || w <= 0 || h <= 0) return;
  // The screen's safe area runs from the top left with y down; anchors run up from the bottom.
  const engine::Rect area = engine::Screen::SafeArea();
  const float bottom = h - area.YMax();
  _minAnchor = {area.x / w, includeBottom ? 0 : bottom / h};
  _maxAnchor = {area.XMax() / w, includeTop ? 1 : (bottom + area.height) / h};
  rect->SetAnchors(_minAnchor, _maxAnchor);
}

}  // namespace Korvex::Core::UI
