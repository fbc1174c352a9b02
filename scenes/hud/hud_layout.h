// Where the main screen's bands sit: the top bar at the top of the safe area; from its bottom up, the tab
// bar, the forge and the inventory; the battle field takes the height between (about 45 % of a phone's).
#pragma once

#include "scenes/kit/tabs.h"

namespace scenes::hud {

inline constexpr float kTopBarHeight = 140;
inline constexpr float kFieldHeight = 850;
inline constexpr float kInventoryHeight = 404;
inline constexpr float kForgeHeight = 360;
// The field's lower edge above the safe area's foot: the tab bar, the forge and the inventory, which
// overlap by their outlines.
inline constexpr float kFieldBottom = kit::kTabBarHeight + kForgeHeight - 12 + kInventoryHeight;

}  // namespace scenes::hud
