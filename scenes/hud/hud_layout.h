// Where the main screen's bands sit, from the top of the safe area down: the top bar, the battle field
// (about 45 % of the height), the inventory, then the forge above the tab bar.
#pragma once

namespace scenes::hud {

inline constexpr float kTopBarHeight = 140;
inline constexpr float kFieldHeight = 850;
inline constexpr float kInventoryHeight = 404;

}  // namespace scenes::hud
