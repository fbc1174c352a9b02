// The layers in front of the main screen's tabs, back to front: the popups, the gem coins (above the
// popups, so that a reward claimed in a popup flies over it), the reward icons, then the toasts. Built
// after the tabs, so that they cover them.
#pragma once

#include "game/screens/fly_to/spawn_item_type.h"
#include "platform/scene/object.h"

namespace scenes::hud {

void BuildOverlayLayers(engine::Object& screen);

// Makes `target` the place that icons of `type` fly to while it is enabled.
void AddFlyDestination(engine::Object& target, Games::DestinationType type);

}  // namespace scenes::hud
