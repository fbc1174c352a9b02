// The bottom tab bar of the main screen and its five tab views, switched by the ScreenManager. The order
// is shop, pets, battle, dungeons, wings: the battle tab stands at index 2 and the dungeon tab at 3. Scripts
// reach a tab as `Tabs/ShopScreen`. The views hold nothing of the battle, which goes on behind every tab.
#pragma once

#include "platform/scene/object.h"

namespace scenes::screens {

// Registers the "TabScreens" template.
void RegisterTabScreens();
// The tab bar, the views and the screen manager under the screen canvas.
engine::Object& BuildTabScreens(engine::Object& screen);

}  // namespace scenes::screens
