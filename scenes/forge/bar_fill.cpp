#include "scenes/forge/bar_fill.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"

namespace scenes::forge {

void BarFill::LateUpdate() {
  engine::Image* image = Get<engine::Image>();
  engine::RectTransform* rect = Owner().Rect();
  if (!image || !rect) return;
  float amount = image->FillAmount();
  amount = std::isnan(amount) ? 0 : std::clamp(amount, 0.0f, 1.0f);
  if (rect->AnchorMax().x != amount) rect->SetAnchorMax({amount, rect->AnchorMax().y});
  // A sliver narrower than the rounded ends would fold them over.
  image->SetEnabled(amount > 0.02f);
}

}  // namespace scenes::forge
