#include "platform/canvas/safe_area.h"

#include "platform/canvas/screen.h"
#include "platform/scene/rect_transform.h"

namespace engine {

void SafeArea::Apply() {
  RectTransform* rect = Rect();
  if (!rect) return;
  float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  engine::Rect area = Screen::SafeArea();
  // The safe area is in window pixels with y down; anchors run up from the bottom.
  Vec2 min{area.x / w, includeBottom_ ? 0 : 1 - area.YMax() / h};
  Vec2 max{area.XMax() / w, includeTop_ ? 1 : 1 - area.y / h};
  rect->SetAnchors(min, max);
}

}  // namespace engine
