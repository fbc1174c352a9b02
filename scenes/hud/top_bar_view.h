// The top bar along the top of the main screen: avatar (the profile button), nickname and power on the
// left, the stage title in the middle, and the gem counter (the bone counter on the companion tab) on
// the right. Its gem counter is the one the wallet arms for its fly-in.
#pragma once

#include "game/screens/hud/top_bar_ui.h"
#include "platform/scene/object.h"

namespace scenes::hud {

Games::TopBarUI& BuildTopBar(engine::Object& parent);

}  // namespace scenes::hud
