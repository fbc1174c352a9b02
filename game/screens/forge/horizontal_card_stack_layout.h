// Lays a row of cards out side by side, centred on x = 0, with the first card drawn on top of the others.
#pragma once

#include <functional>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"

namespace Games {

class HorizontalCardStackLayout {
 public:
  // Card i goes to x = (1 - count) * spacing / 2 + i * spacing, y = 0. The walk runs from the last card to
  // the first and moves each to the end of its parent's children, so card 0 ends up drawn last.
  template <typename T>
  static void Arrange(const std::vector<T>& items,
                      const std::function<engine::RectTransform*(const T&)>& getRect, float spacing) {
    const int count = static_cast<int>(items.size());
    for (int i = count - 1; i >= 0; --i) {
      engine::RectTransform* rect = getRect(items[i]);
      if (!rect) continue;
      rect->SetAnchoredPosition({(1 - count) * spacing / 2 + i * spacing, 0});
      rect->Owner().SetAsLastSibling();
    }
  }
};

}  // namespace Games
