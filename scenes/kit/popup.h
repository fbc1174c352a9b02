// The look every popup shares: a dimmed backdrop that takes every tap under the popup, and on it a panel
// with a title bar and a close button. Opening and closing, with the default fade, belong to the popup
// class on the root, a UIPopup; the close button calls its Close().
//
//   auto& popup = root.Add<NewItemPopup>();
//   Object& panel = PopupPanel(root, "New item", {820, 700});
//   PrimaryButton(panel, "equipButton", "Equip", Bottom(60));
#pragma once

#include <string_view>

#include "platform/scene/object.h"
#include "scenes/kit/placement.h"

namespace scenes::kit {

inline constexpr float kTitleBarHeight = 120;

// Builds the popup's look on `root` (stretched over its parent), which holds the popup component:
// "backdrop", and "panel" of `size` in the middle with "titleBar" showing `title` and "closeButton" on its
// corner. Returns the panel; its content goes below the title bar, from Top(140). A root without a popup
// component is a programming error and throws std::logic_error.
engine::Object& PopupPanel(engine::Object& root, std::string_view title, Vec2 size);

}  // namespace scenes::kit
